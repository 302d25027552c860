<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>BackupComparator</name>
    <message>
        <source>=== COMPARISON RESULTS ===</source>
        <translation>=== RESULTADOS DA COMPARAÇÃO ===</translation>
    </message>
    <message numerus="yes">
        <source>Icon(s) Added: %n</source>
        <translation>
            <numerusform>Ícone adicionado: %n</numerusform>
            <numerusform>Ícones adicionados: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Icon(s) Removed: %n</source>
        <translation>
            <numerusform>Ícone removido: %n</numerusform>
            <numerusform>Ícones removidos: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Icon(s) Moved: %n</source>
        <translation>
            <numerusform>Ícone movido: %n</numerusform>
            <numerusform>Ícones movidos: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Icon(s) Unchanged: %n</source>
        <translation>
            <numerusform>Ícone inalterado: %n</numerusform>
            <numerusform>Ícones inalterados: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>--- ADDED ICONS ---</source>
        <translation>--- ÍCONES ADICIONADOS ---</translation>
    </message>
    <message>
        <source>--- REMOVED ICONS ---</source>
        <translation>--- ÍCONES REMOVIDOS ---</translation>
    </message>
    <message>
        <source>--- MOVED ICONS ---</source>
        <translation>--- ÍCONES MOVIDOS ---</translation>
    </message>
    <message>
        <source>✓ No differences - backups are identical!</source>
        <translation>✓ Sem diferenças - as cópias de segurança são idênticas!</translation>
    </message>
</context>
<context>
    <name>BackupManagerWindow</name>
    <message>
        <source>the file is larger than the limit of %1 MiB</source>
        <translation>o ficheiro excede o limite de %1 MiB</translation>
    </message>
    <message>
        <source>none of the backups exists any more</source>
        <translation>já não existe nenhuma das cópias de segurança</translation>
    </message>
    <message>
        <source>%1: not a valid backup file (missing &apos;icons&apos; dictionary)</source>
        <translation>%1: não é um ficheiro de cópia de segurança válido (falta o dicionário &apos;icons&apos;)</translation>
    </message>
    <message>
        <source>%1: not a backup file name (resolution_YYYYMMDD_HHMMSS.json)</source>
        <translation>%1: não é um nome de ficheiro de cópia de segurança (resolution_YYYYMMDD_HHMMSS.json)</translation>
    </message>
    <message>
        <source>Invalid ZIP file %1: %2</source>
        <translation>Ficheiro ZIP inválido %1: %2</translation>
    </message>
    <message>
        <source>No .json files found in: %1</source>
        <translation>Nenhum ficheiro .json encontrado em: %1</translation>
    </message>
    <message>
        <source>the backup is not a JSON object</source>
        <translation>a cópia de segurança não é um objeto JSON</translation>
    </message>
    <message>
        <source>Select a backup to see details.</source>
        <translation>Selecione uma cópia de segurança para ver os detalhes.</translation>
    </message>
    <message>
        <source>Select, Restore, or Delete Backup</source>
        <translation>Selecionar, restaurar ou eliminar cópia de segurança</translation>
    </message>
    <message>
        <source>Select a backup to restore or right-click for options.</source>
        <translation>Selecione uma cópia de segurança para restaurar ou clique com o botão direito para ver mais opções.</translation>
    </message>
    <message>
        <source>Search by tag, resolution, or date...</source>
        <translation>Pesquisar por etiqueta, resolução ou data...</translation>
    </message>
    <message>
        <source>Layout Preview (saved positions vs current):</source>
        <translation>Pré-visualização do esquema (posições guardadas vs. atuais):</translation>
    </message>
    <message>
        <source>Restore Selected Layout</source>
        <translation>Restaurar esquema selecionado</translation>
    </message>
    <message>
        <source>📊 Compare Two Selected...</source>
        <translation>📊 Comparar as duas selecionadas...</translation>
    </message>
    <message>
        <source>📤 Export Backups...</source>
        <translation>📤 Exportar cópias de segurança...</translation>
    </message>
    <message>
        <source>Export selected or all backups to a folder or ZIP archive</source>
        <translation>Exportar as cópias de segurança selecionadas ou todas para uma pasta ou arquivo ZIP</translation>
    </message>
    <message>
        <source>📥 Import Backups...</source>
        <translation>📥 Importar cópias de segurança...</translation>
    </message>
    <message>
        <source>Import backup files (.json) or a ZIP archive from another installation</source>
        <translation>Importar ficheiros de cópia de segurança (.json) ou um arquivo ZIP de outra instalação</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Tag / Description</source>
        <translation>Etiqueta / Descrição</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolução</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Ícones</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Data/hora</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Double-click to edit the tag/description</source>
        <translation>Faça duplo clique para editar a etiqueta/descrição</translation>
    </message>
    <message>
        <source>No backups found.</source>
        <translation>Nenhuma cópia de segurança encontrada.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Ficheiro</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>🔄 Restore Selected</source>
        <translation>🔄 Restaurar selecionada</translation>
    </message>
    <message>
        <source>📊 Compare with Latest</source>
        <translation>📊 Comparar com a mais recente</translation>
    </message>
    <message>
        <source>🗑️ Delete Selected</source>
        <translation>🗑️ Eliminar selecionada</translation>
    </message>
    <message>
        <source>Failed to load backup file:
%1</source>
        <translation>Falha ao carregar o ficheiro de cópia de segurança:
%1</translation>
    </message>
    <message>
        <source>Restore icon positions from the selected backup file:

File: %1
Resolution: %2
Icons: %3
Tag: %4
Timestamp: %5

Are you sure you want to proceed?</source>
        <translation>Restaurar as posições dos ícones a partir do ficheiro de cópia de segurança selecionado:

Ficheiro: %1
Resolução: %2
Ícones: %3
Etiqueta: %4
Data/hora: %5

Tem a certeza de que pretende continuar?</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Confirm Restore</source>
        <translation>Confirmar restauro</translation>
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
        <source>Confirm Delete</source>
        <translation>Confirmar eliminação</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this backup?

%1</source>
        <translation>Tem a certeza de que pretende eliminar esta cópia de segurança?

%1</translation>
    </message>
    <message>
        <source>Failed to delete backup file.</source>
        <translation>Falha ao eliminar o ficheiro de cópia de segurança.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Êxito</translation>
    </message>
    <message>
        <source>Backup deleted successfully.</source>
        <translation>Cópia de segurança eliminada com êxito.</translation>
    </message>
    <message>
        <source>Failed to save tag: %1</source>
        <translation>Falha ao guardar a etiqueta: %1</translation>
    </message>
    <message>
        <source>No Selection</source>
        <translation>Nenhuma seleção</translation>
    </message>
    <message>
        <source>Please select a backup to compare.</source>
        <translation>Selecione uma cópia de segurança para comparar.</translation>
    </message>
    <message>
        <source>No latest backup found</source>
        <translation>Nenhuma cópia de segurança mais recente encontrada</translation>
    </message>
    <message>
        <source>Same Backup</source>
        <translation>Mesma cópia de segurança</translation>
    </message>
    <message>
        <source>You selected the latest backup. Nothing to compare.</source>
        <translation>Selecionou a cópia de segurança mais recente. Não há nada para comparar.</translation>
    </message>
    <message>
        <source>Please select a backup first.</source>
        <translation>Selecione primeiro uma cópia de segurança.</translation>
    </message>
    <message>
        <source>Not Enough Backups</source>
        <translation>Cópias de segurança insuficientes</translation>
    </message>
    <message>
        <source>There is only one backup. Nothing to compare against.</source>
        <translation>Existe apenas uma cópia de segurança. Não há nada com que comparar.</translation>
    </message>
    <message>
        <source>Failed to compare backups</source>
        <translation>Falha ao comparar as cópias de segurança</translation>
    </message>
    <message>
        <source>latest</source>
        <translation>mais recente</translation>
    </message>
    <message>
        <source>No Backups</source>
        <translation>Sem cópias de segurança</translation>
    </message>
    <message>
        <source>There are no backup files to export.</source>
        <translation>Não existem ficheiros de cópia de segurança para exportar.</translation>
    </message>
    <message>
        <source>All backups (%1 files)</source>
        <translation>Todas as cópias de segurança (%1 ficheiros)</translation>
    </message>
    <message>
        <source>Selected backup only (%1)</source>
        <translation>Apenas a cópia de segurança selecionada (%1)</translation>
    </message>
    <message>
        <source>Export Backups</source>
        <translation>Exportar cópias de segurança</translation>
    </message>
    <message>
        <source>What do you want to export?</source>
        <translation>O que pretende exportar?</translation>
    </message>
    <message>
        <source>ZIP archive (.zip)</source>
        <translation>Arquivo ZIP (.zip)</translation>
    </message>
    <message>
        <source>Folder (copy .json files)</source>
        <translation>Pasta (copiar ficheiros .json)</translation>
    </message>
    <message>
        <source>Export Format</source>
        <translation>Formato de exportação</translation>
    </message>
    <message>
        <source>Choose export format:</source>
        <translation>Escolha o formato de exportação:</translation>
    </message>
    <message>
        <source>Save ZIP Archive</source>
        <translation>Guardar arquivo ZIP</translation>
    </message>
    <message>
        <source>ZIP Archives (*.zip)</source>
        <translation>Arquivos ZIP (*.zip)</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Falha na exportação</translation>
    </message>
    <message>
        <source>Could not create ZIP archive:
%1</source>
        <translation>Não foi possível criar o arquivo ZIP:
%1</translation>
    </message>
    <message>
        <source>Export Successful</source>
        <translation>Exportação concluída</translation>
    </message>
    <message>
        <source>Exported %1 backup(s) to:
%2</source>
        <translation>Cópias de segurança exportadas: %1. Destino:
%2</translation>
    </message>
    <message>
        <source>Select Destination Folder</source>
        <translation>Selecionar pasta de destino</translation>
    </message>
    <message>
        <source>Export Partial</source>
        <translation>Exportação parcial</translation>
    </message>
    <message>
        <source>Exported %1 file(s). Errors:
%2</source>
        <translation>Ficheiros exportados: %1. Erros:
%2</translation>
    </message>
    <message>
        <source>Import Backups</source>
        <translation>Importar cópias de segurança</translation>
    </message>
    <message>
        <source>Backup files (*.json *.zip)</source>
        <translation>Ficheiros de cópia de segurança (*.json *.zip)</translation>
    </message>
    <message>
        <source>Import complete.

✓ Imported: %1
⏭ Skipped (already exist): %2</source>
        <translation>Importação concluída.

✓ Importadas: %1
⏭ Ignoradas (já existem): %2</translation>
    </message>
    <message>
        <source>Import Successful</source>
        <translation>Importação concluída com êxito</translation>
    </message>
    <message>
        <source>Errors:
%1</source>
        <translation>Erros:
%1</translation>
    </message>
    <message>
        <source>Import Results</source>
        <translation>Resultados da importação</translation>
    </message>
    <message>
        <source>Comparison Results</source>
        <translation>Resultados da comparação</translation>
    </message>
    <message>
        <source>Comparing Backups:</source>
        <translation>A comparar cópias de segurança:</translation>
    </message>
    <message>
        <source>✓ Close</source>
        <translation>✓ Fechar</translation>
    </message>
    <message numerus="yes">
        <source>%n icon(s) will be moved</source>
        <translation>
            <numerusform>%n ícone será movido</numerusform>
            <numerusform>%n ícones serão movidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n icon(s) already in place</source>
        <translation>
            <numerusform>%n ícone já está no lugar</numerusform>
            <numerusform>%n ícones já estão no lugar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n icon(s) not on desktop</source>
        <translation>
            <numerusform>%n ícone não está no ambiente de trabalho</numerusform>
            <numerusform>%n ícones não estão no ambiente de trabalho</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BackupReader</name>
    <message>
        <source>No such file or directory</source>
        <translation>O ficheiro ou diretório não existe</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>não é um ficheiro normal</translation>
    </message>
    <message>
        <source>the file is larger than the limit of %1 MiB</source>
        <translation>o ficheiro excede o limite de %1 MiB</translation>
    </message>
    <message>
        <source>the text is UTF-16 or UTF-32; a backup must be UTF-8</source>
        <translation>o texto está em UTF-16 ou UTF-32; uma cópia de segurança tem de estar em UTF-8</translation>
    </message>
</context>
<context>
    <name>CLI</name>
    <message>
        <source>Perform a backup</source>
        <translation>Efetuar uma cópia de segurança</translation>
    </message>
    <message>
        <source>Restore a specific backup or latest</source>
        <translation>Restaurar uma cópia de segurança específica ou a mais recente</translation>
    </message>
    <message>
        <source>Run without showing the GUI</source>
        <translation>Executar sem mostrar a interface gráfica</translation>
    </message>
    <message>
        <source>[SILENT]</source>
        <translation>[SILENCIOSO]</translation>
    </message>
    <message>
        <source>Starting silent backup...</source>
        <translation>A iniciar cópia de segurança silenciosa...</translation>
    </message>
    <message>
        <source>Silent CLI Backup</source>
        <translation>Cópia de segurança silenciosa (CLI)</translation>
    </message>
    <message>
        <source>Error: No backup files found for latest restore.</source>
        <translation>Erro: nenhum ficheiro de cópia de segurança encontrado para restaurar a mais recente.</translation>
    </message>
    <message>
        <source>Starting silent restore from: %1</source>
        <translation>A iniciar restauro silencioso a partir de: %1</translation>
    </message>
    <message>
        <source>Settings and log: %1</source>
        <translation>Definições e registo: %1</translation>
    </message>
    <message>
        <source>Backups: %1</source>
        <translation>Cópias de segurança: %1</translation>
    </message>
    <message>
        <source>Start with the window hidden in the system tray</source>
        <translation>Iniciar com a janela oculta na área de notificação</translation>
    </message>
    <message>
        <source>With --backup: the backup&apos;s description</source>
        <translation>Com --backup: descrição da cópia de segurança</translation>
    </message>
    <message>
        <source>Restore the newest backup whose description is TAG</source>
        <translation>Restaurar a cópia de segurança mais recente cuja descrição seja TAG</translation>
    </message>
    <message>
        <source>With a restore: print what it would do and change nothing</source>
        <translation>Com um restauro: mostrar o que seria feito sem alterar nada</translation>
    </message>
    <message>
        <source>List the backups, newest first: file, description, resolution, icons</source>
        <translation>Listar as cópias de segurança, da mais recente para a mais antiga: ficheiro, descrição, resolução, ícones</translation>
    </message>
    <message>
        <source>With --list: print one JSON array</source>
        <translation>Com --list: apresentar uma única matriz JSON</translation>
    </message>
    <message>
        <source>Error: No backup has the description &apos;%1&apos;.</source>
        <translation>Erro: nenhuma cópia de segurança tem a descrição &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Dry run of the restore from: %1</source>
        <translation>Simulação do restauro a partir de: %1</translation>
    </message>
    <message>
        <source>Adaptive scaling: X=%1, Y=%2</source>
        <translation>Dimensionamento adaptável: X=%1, Y=%2</translation>
    </message>
    <message>
        <source>move %1 → %2  %3</source>
        <translation>mover %1 → %2  %3</translation>
    </message>
    <message>
        <source>in place %1  %2</source>
        <translation>no lugar %1  %2</translation>
    </message>
    <message>
        <source>missing  %1</source>
        <translation>em falta  %1</translation>
    </message>
    <message numerus="yes">
        <source>%n to move, </source>
        <translation>
            <numerusform>%n a mover, </numerusform>
            <numerusform>%n a mover, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already in place, </source>
        <translation>
            <numerusform>%n já no lugar, </numerusform>
            <numerusform>%n já no lugar, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n missing; nothing was changed.</source>
        <translation>
            <numerusform>%n em falta; nada foi alterado.</numerusform>
            <numerusform>%n em falta; nada foi alterado.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DesktopVisibilityManager</name>
    <message>
        <source>Unable to locate the desktop view window.</source>
        <translation>Não foi possível localizar a janela da vista do ambiente de trabalho.</translation>
    </message>
    <message>
        <source>✓ Desktop icons hidden successfully.</source>
        <translation>✓ Ícones do ambiente de trabalho ocultados com êxito.</translation>
    </message>
    <message>
        <source>Desktop icons hidden</source>
        <translation>Ícones do ambiente de trabalho ocultados</translation>
    </message>
    <message>
        <source>Error hiding desktop icons: %1</source>
        <translation>Erro ao ocultar os ícones do ambiente de trabalho: %1</translation>
    </message>
    <message>
        <source>✓ Desktop icons shown successfully.</source>
        <translation>✓ Ícones do ambiente de trabalho mostrados com êxito.</translation>
    </message>
    <message>
        <source>Desktop icons shown</source>
        <translation>Ícones do ambiente de trabalho mostrados</translation>
    </message>
    <message>
        <source>Error showing desktop icons: %1</source>
        <translation>Erro ao mostrar os ícones do ambiente de trabalho: %1</translation>
    </message>
    <message>
        <source>Unable to locate the desktop window.</source>
        <translation>Não foi possível localizar a janela do ambiente de trabalho.</translation>
    </message>
    <message>
        <source>Error toggling desktop icon visibility: %1</source>
        <translation>Erro ao alternar a visibilidade dos ícones do ambiente de trabalho: %1</translation>
    </message>
    <message>
        <source>Desktop icons are already visible.</source>
        <translation>Os ícones do ambiente de trabalho já estão visíveis.</translation>
    </message>
    <message>
        <source>Desktop icons are already hidden.</source>
        <translation>Os ícones do ambiente de trabalho já estão ocultos.</translation>
    </message>
</context>
<context>
    <name>DisplayChangeResponse</name>
    <message>
        <source>unknown displays</source>
        <translation>ecrãs desconhecidos</translation>
    </message>
    <message>
        <source>✗ Error handling the display change: %1</source>
        <translation>✗ Erro ao processar a alteração de ecrãs: %1</translation>
    </message>
    <message>
        <source>ℹ Displays changed: %1 → %2</source>
        <translation>ℹ Ecrãs alterados: %1 → %2</translation>
    </message>
    <message>
        <source>⚠ Display change not acted on: another operation is still running.</source>
        <translation>⚠ Alteração de ecrãs não processada: ainda está em curso outra operação.</translation>
    </message>
    <message>
        <source>ℹ No backup was saved on these displays (%1).</source>
        <translation>ℹ Não foi guardada nenhuma cópia de segurança nestes ecrãs (%1).</translation>
    </message>
    <message>
        <source>⚠ Layout &apos;%1&apos; for these displays not restored: the desktop icons are hidden.</source>
        <translation>⚠ O esquema &apos;%1&apos; destes ecrãs não foi restaurado: os ícones do ambiente de trabalho estão ocultos.</translation>
    </message>
    <message>
        <source>Displays Changed</source>
        <translation>Ecrãs alterados</translation>
    </message>
    <message>
        <source>ℹ Layout &apos;%1&apos; matches these displays.</source>
        <translation>ℹ O esquema &apos;%1&apos; corresponde a estes ecrãs.</translation>
    </message>
    <message>
        <source>A layout saved on these displays exists: %1
Click here to preview and restore it.</source>
        <translation>Existe um esquema guardado nestes ecrãs: %1
Clique aqui para o pré-visualizar e restaurar.</translation>
    </message>
    <message>
        <source>Restoring the layout saved on these displays: %1</source>
        <translation>A restaurar o esquema guardado nestes ecrãs: %1</translation>
    </message>
    <message>
        <source>Before Display Change</source>
        <translation>Antes da alteração de ecrãs</translation>
    </message>
    <message>
        <source>✓ Saved the layout of the displays being left as &apos;%1&apos;.</source>
        <translation>✓ Esquema dos ecrãs anteriores guardado como &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>DisplayConfiguration</name>
    <message numerus="yes">
        <source>%n screen(s): %1</source>
        <translation>
            <numerusform>%n ecrã: %1</numerusform>
            <numerusform>%n ecrãs: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IconLayoutManager</name>
    <message>
        <source>No backup files found to delete.</source>
        <translation>Nenhum ficheiro de cópia de segurança encontrado para eliminar.</translation>
    </message>
    <message numerus="yes">
        <source>✓ Successfully deleted %n backup file(s).</source>
        <translation>
            <numerusform>✓ %n ficheiro de cópia de segurança eliminado com êxito.</numerusform>
            <numerusform>✓ %n ficheiros de cópia de segurança eliminados com êxito.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>✗ Failed to delete %n backup file(s).</source>
        <translation>
            <numerusform>✗ Falha ao eliminar %n ficheiro de cópia de segurança.</numerusform>
            <numerusform>✗ Falha ao eliminar %n ficheiros de cópia de segurança.</numerusform>
        </translation>
    </message>
    <message>
        <source>Automatic cleanup skipped: max_count is disabled (0).</source>
        <translation>Limpeza automática ignorada: max_count está desativado (0).</translation>
    </message>
    <message numerus="yes">
        <source>Cleanup skipped: Current count (%n) is within the limit (%1).</source>
        <translation>
            <numerusform>Limpeza ignorada: o número atual (%n) está dentro do limite (%1).</numerusform>
            <numerusform>Limpeza ignorada: o número atual (%n) está dentro do limite (%1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cleanup needed: Current count (%1) exceeds limit (%2). Deleting %n oldest file(s).</source>
        <translation>
            <numerusform>Limpeza necessária: o número atual (%1) excede o limite (%2). A eliminar %n ficheiro mais antigo.</numerusform>
            <numerusform>Limpeza necessária: o número atual (%1) excede o limite (%2). A eliminar os %n ficheiros mais antigos.</numerusform>
        </translation>
    </message>
    <message>
        <source>  Deleted oldest backup: %1</source>
        <translation>  Cópia de segurança mais antiga eliminada: %1</translation>
    </message>
    <message>
        <source>  Failed to delete: %1</source>
        <translation>  Falha ao eliminar: %1</translation>
    </message>
    <message numerus="yes">
        <source>Cleanup complete. Total deleted: %n file(s).</source>
        <translation>
            <numerusform>Limpeza concluída. Total eliminado: %n ficheiro.</numerusform>
            <numerusform>Limpeza concluída. Total eliminado: %n ficheiros.</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to find desktop ListView control. Make sure desktop icons are visible.</source>
        <translation>Não foi possível encontrar o controlo ListView do ambiente de trabalho. Certifique-se de que os ícones do ambiente de trabalho estão visíveis.</translation>
    </message>
    <message>
        <source>✗ Error saving: a backup named &apos;%1&apos; already exists.</source>
        <translation>✗ Erro ao guardar: já existe uma cópia de segurança com o nome &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Monitor Resolution: %1</source>
        <translation>Resolução do monitor: %1</translation>
    </message>
    <message numerus="yes">
        <source>Found %n icon(s). Starting scan...</source>
        <translation>
            <numerusform>Encontrado %n ícone. A iniciar a análise...</numerusform>
            <numerusform>Encontrados %n ícones. A iniciar a análise...</numerusform>
        </translation>
    </message>
    <message>
        <source>✗ Error saving (I/O): %1</source>
        <translation>✗ Erro ao guardar (E/S): %1</translation>
    </message>
    <message numerus="yes">
        <source>✓ Saved %n icon(s) to backup file &apos;%1&apos;</source>
        <translation>
            <numerusform>✓ %n ícone guardado no ficheiro de cópia de segurança &apos;%1&apos;</numerusform>
            <numerusform>✓ %n ícones guardados no ficheiro de cópia de segurança &apos;%1&apos;</numerusform>
        </translation>
    </message>
    <message>
        <source>  (Description: %1)</source>
        <translation>  (Descrição: %1)</translation>
    </message>
    <message>
        <source>✗ Error saving: %1</source>
        <translation>✗ Erro ao guardar: %1</translation>
    </message>
    <message>
        <source>✗ Error: Backup file not found.</source>
        <translation>✗ Erro: ficheiro de cópia de segurança não encontrado.</translation>
    </message>
    <message>
        <source>Attempting to restore from backup: &apos;%1&apos;</source>
        <translation>A tentar restaurar a partir da cópia de segurança: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Saved Resolution (from filename): %1</source>
        <translation>Resolução guardada (do nome do ficheiro): %1</translation>
    </message>
    <message>
        <source>✗ Error reading backup file (I/O): %1</source>
        <translation>✗ Erro ao ler o ficheiro de cópia de segurança (E/S): %1</translation>
    </message>
    <message>
        <source>✗ Error: Invalid backup file format: %1</source>
        <translation>✗ Erro: formato de ficheiro de cópia de segurança inválido: %1</translation>
    </message>
    <message>
        <source>✗ Error: Invalid backup structure (missing &apos;icons&apos; dictionary).</source>
        <translation>✗ Erro: estrutura de cópia de segurança inválida (falta o dicionário &apos;icons&apos;).</translation>
    </message>
    <message>
        <source>Restoring layout (saved: %1)</source>
        <translation>A restaurar o esquema (guardado: %1)</translation>
    </message>
    <message>
        <source>  Description: %1</source>
        <translation>  Descrição: %1</translation>
    </message>
    <message>
        <source>⚠ Warning: Resolution mismatch!</source>
        <translation>⚠ Aviso: a resolução não corresponde!</translation>
    </message>
    <message>
        <source>✓ Adaptive Scaling enabled: X=%1, Y=%2</source>
        <translation>✓ Dimensionamento adaptável ativado: X=%1, Y=%2</translation>
    </message>
    <message>
        <source>✗ Error restoring: %1</source>
        <translation>✗ Erro ao restaurar: %1</translation>
    </message>
    <message numerus="yes">
        <source>✓ Restored %n icon(s)</source>
        <translation>
            <numerusform>✓ %n ícone restaurado</numerusform>
            <numerusform>✓ %n ícones restaurados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>⚠ Skipped %n icon(s) (not found on desktop)</source>
        <translation>
            <numerusform>⚠ %n ícone ignorado (não encontrado no ambiente de trabalho)</numerusform>
            <numerusform>⚠ %n ícones ignorados (não encontrados no ambiente de trabalho)</numerusform>
        </translation>
    </message>
    <message>
        <source>Redrawing disabled for scrambling...</source>
        <translation>Redesenho desativado para baralhar...</translation>
    </message>
    <message numerus="yes">
        <source>Found %n icon(s). Starting random positioning...</source>
        <translation>
            <numerusform>Encontrado %n ícone. A iniciar o posicionamento aleatório...</numerusform>
            <numerusform>Encontrados %n ícones. A iniciar o posicionamento aleatório...</numerusform>
        </translation>
    </message>
    <message>
        <source>✗ Error scrambling icons: %1</source>
        <translation>✗ Erro ao baralhar os ícones: %1</translation>
    </message>
    <message numerus="yes">
        <source>✓ Scrambled positions for %n icon(s).</source>
        <translation>
            <numerusform>✓ Posição de %n ícone baralhada.</numerusform>
            <numerusform>✓ Posições de %n ícones baralhadas.</numerusform>
        </translation>
    </message>
    <message>
        <source>ℹ The desktop was found again after a restart of the shell.</source>
        <translation>ℹ O ambiente de trabalho foi novamente encontrado após um reinício da shell.</translation>
    </message>
    <message>
        <source>✗ Error reading the desktop: %1</source>
        <translation>✗ Erro ao ler o ambiente de trabalho: %1</translation>
    </message>
    <message>
        <source>✗ Error moving icons: %1</source>
        <translation>✗ Erro ao mover os ícones: %1</translation>
    </message>
</context>
<context>
    <name>IconPreviewWidget</name>
    <message>
        <source>No Preview Available</source>
        <translation>Pré-visualização não disponível</translation>
    </message>
</context>
<context>
    <name>IconWorker</name>
    <message>
        <source>✗ CRITICAL ERROR: %1</source>
        <translation>✗ ERRO CRÍTICO: %1</translation>
    </message>
    <message>
        <source>Forcing desktop refresh...</source>
        <translation>A forçar a atualização do ambiente de trabalho...</translation>
    </message>
    <message>
        <source>Desktop refresh signal sent successfully.</source>
        <translation>Sinal de atualização do ambiente de trabalho enviado com êxito.</translation>
    </message>
    <message>
        <source>Warning: Failed to send desktop refresh signals: %1</source>
        <translation>Aviso: falha ao enviar os sinais de atualização do ambiente de trabalho: %1</translation>
    </message>
    <message>
        <source>Performing mandatory quick backup before scrambling...</source>
        <translation>A efetuar a cópia de segurança rápida obrigatória antes de baralhar...</translation>
    </message>
    <message>
        <source>  [Pre-Scramble Backup] %1</source>
        <translation>  [Cópia de segurança antes de baralhar] %1</translation>
    </message>
    <message>
        <source>Backup before Scramble</source>
        <translation>Cópia de segurança antes de baralhar</translation>
    </message>
    <message>
        <source>✗ Pre-scramble backup failed. Aborting scramble operation.</source>
        <translation>✗ Falha na cópia de segurança antes de baralhar. A operação de baralhar foi cancelada.</translation>
    </message>
    <message>
        <source>Pre-scramble backup completed successfully. Starting scramble...</source>
        <translation>Cópia de segurança antes de baralhar concluída com êxito. A iniciar a operação de baralhar...</translation>
    </message>
</context>
<context>
    <name>LayoutLock</name>
    <message numerus="yes">
        <source>🔒 Layout lock put back %n icon(s): %1</source>
        <translation>
            <numerusform>🔒 O bloqueio do esquema repôs %n ícone no lugar: %1</numerusform>
            <numerusform>🔒 O bloqueio do esquema repôs %n ícones no lugar: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Placed %n new icon(s) in the first free cell: %1</source>
        <translation>
            <numerusform>%n ícone novo colocado na primeira célula livre: %1</numerusform>
            <numerusform>%n ícones novos colocados na primeira célula livre: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Failed to start application:
%1</source>
        <translation>Falha ao iniciar a aplicação:
%1</translation>
    </message>
    <message>
        <source>Critical Error</source>
        <translation>Erro crítico</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Tavrino</source>
        <translation>Tavrino</translation>
    </message>
    <message>
        <source>Application started minimized to system tray.</source>
        <translation>Aplicação iniciada minimizada na área de notificação.</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <comment>duration</comment>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <comment>duration</comment>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>Auto-Hide enabled: icons will be hidden after %1.</source>
        <translation>Ocultação automática ativada: os ícones serão ocultados após %1.</translation>
    </message>
    <message>
        <source>Auto-Hide disabled.</source>
        <translation>Ocultação automática desativada.</translation>
    </message>
    <message>
        <source>Auto-Hide interval set to %1.</source>
        <translation>Intervalo de ocultação automática definido para %1.</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Personalizado...</translation>
    </message>
    <message>
        <source>Custom (%1)</source>
        <translation>Personalizado (%1)</translation>
    </message>
    <message>
        <source>Custom Auto-Hide Interval</source>
        <translation>Intervalo personalizado de ocultação automática</translation>
    </message>
    <message>
        <source>Hide desktop icons after:</source>
        <translation>Ocultar os ícones do ambiente de trabalho após:</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutos</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>segundos</translation>
    </message>
    <message>
        <source>Desktop icons are hidden</source>
        <translation>Os ícones do ambiente de trabalho estão ocultos</translation>
    </message>
    <message>
        <source>Auto-Hide in %1</source>
        <translation>Ocultação automática dentro de %1</translation>
    </message>
    <message>
        <source>⏱ Auto-Hide in %1</source>
        <translation>⏱ Ocultação automática dentro de %1</translation>
    </message>
    <message>
        <source>⏱ Auto-Hide armed (%1)</source>
        <translation>⏱ Ocultação automática armada (%1)</translation>
    </message>
    <message>
        <source>Auto-Hide</source>
        <translation>Ocultação automática</translation>
    </message>
    <message>
        <source>Desktop icons will be hidden in %1.</source>
        <translation>Os ícones do ambiente de trabalho serão ocultados dentro de %1.</translation>
    </message>
    <message>
        <source>Auto-Hide: creating backup before hiding icons...</source>
        <translation>Ocultação automática: a criar uma cópia de segurança antes de ocultar os ícones...</translation>
    </message>
    <message>
        <source>Auto-Hide Backup</source>
        <translation>Cópia de segurança da ocultação automática</translation>
    </message>
    <message>
        <source>Auto-Hide: hiding desktop icons now.</source>
        <translation>Ocultação automática: a ocultar agora os ícones do ambiente de trabalho.</translation>
    </message>
    <message>
        <source>Quick Save current layout</source>
        <translation>Guardar rapidamente o esquema atual</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Show/Hide Desktop Icons</source>
        <translation>Mostrar/ocultar ícones do ambiente de trabalho</translation>
    </message>
    <message>
        <source>Open Settings menu</source>
        <translation>Abrir o menu Definições</translation>
    </message>
    <message>
        <source>Open Online User Manual</source>
        <translation>Abrir o manual do utilizador online</translation>
    </message>
    <message>
        <source>Exit Application</source>
        <translation>Sair da aplicação</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Atalhos de teclado</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Atalho</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Ação</translation>
    </message>
    <message>
        <source>Tip: Hover over buttons to see additional shortcuts in tooltips.</source>
        <translation>Sugestão: passe o rato sobre os botões para ver atalhos adicionais nas descrições.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>A simple yet powerful tool to save and restore Windows desktop icon positions.</source>
        <translation>Uma ferramenta simples mas poderosa para guardar e restaurar as posições dos ícones do ambiente de trabalho do Windows.</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versão:</translation>
    </message>
    <message>
        <source>Development:</source>
        <translation>Desenvolvimento:</translation>
    </message>
    <message>
        <source>Support on Ko-fi</source>
        <translation>Apoiar no Ko-fi</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Quick Save</source>
        <translation>Guardar rapidamente</translation>
    </message>
    <message>
        <source>Quick Save (Tray)</source>
        <translation>Guardar rapidamente (área de notificação)</translation>
    </message>
    <message>
        <source>Restore Latest</source>
        <translation>Restaurar a mais recente</translation>
    </message>
    <message>
        <source>Show Desktop Icons</source>
        <translation>Mostrar ícones do ambiente de trabalho</translation>
    </message>
    <message>
        <source>Hide Desktop Icons</source>
        <translation>Ocultar ícones do ambiente de trabalho</translation>
    </message>
    <message>
        <source>⏱️ Auto-Hide Timer</source>
        <translation>⏱️ Temporizador de ocultação automática</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>Mostrar janela</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Ficheiro</translation>
    </message>
    <message>
        <source>Scramble Desktop Icons (Random)</source>
        <translation>Baralhar ícones do ambiente de trabalho (aleatório)</translation>
    </message>
    <message>
        <source>Randomizes the position of all desktop icons after creating a mandatory backup.</source>
        <translation>Coloca todos os ícones do ambiente de trabalho em posições aleatórias depois de criar uma cópia de segurança obrigatória.</translation>
    </message>
    <message>
        <source>👁️ Desktop Icons Visibility</source>
        <translation>👁️ Visibilidade dos ícones do ambiente de trabalho</translation>
    </message>
    <message>
        <source>Toggle visibility of all desktop icons (Ctrl+H)</source>
        <translation>Alternar a visibilidade de todos os ícones do ambiente de trabalho (Ctrl+H)</translation>
    </message>
    <message>
        <source>Show Icons</source>
        <translation>Mostrar ícones</translation>
    </message>
    <message>
        <source>Hide Icons</source>
        <translation>Ocultar ícones</translation>
    </message>
    <message>
        <source>Remove All Backups...</source>
        <translation>Eliminar todas as cópias de segurança...</translation>
    </message>
    <message>
        <source>📤 Export Backups...</source>
        <translation>📤 Exportar cópias de segurança...</translation>
    </message>
    <message>
        <source>Export backups to a folder or ZIP archive</source>
        <translation>Exportar cópias de segurança para uma pasta ou arquivo ZIP</translation>
    </message>
    <message>
        <source>📥 Import Backups...</source>
        <translation>📥 Importar cópias de segurança...</translation>
    </message>
    <message>
        <source>Import backup files (.json) or a ZIP archive</source>
        <translation>Importar ficheiros de cópia de segurança (.json) ou um arquivo ZIP</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Definições</translation>
    </message>
    <message>
        <source>Auto-Save on Exit</source>
        <translation>Guardar automaticamente ao sair</translation>
    </message>
    <message>
        <source>Auto-Restore on Startup</source>
        <translation>Restaurar automaticamente ao iniciar</translation>
    </message>
    <message>
        <source>Check for Updates on Startup</source>
        <translation>Procurar atualizações ao iniciar</translation>
    </message>
    <message>
        <source>Enable Adaptive Scaling on Restore</source>
        <translation>Ativar dimensionamento adaptável ao restaurar</translation>
    </message>
    <message>
        <source>Start Minimized to Tray</source>
        <translation>Iniciar minimizado na área de notificação</translation>
    </message>
    <message>
        <source>Minimize to Tray on Close (&apos;X&apos; button)</source>
        <translation>Minimizar para a área de notificação ao fechar (botão &apos;X&apos;)</translation>
    </message>
    <message>
        <source>🗑️ Automatic Backup Cleanup Limit</source>
        <translation>🗑️ Limite de limpeza automática de cópias de segurança</translation>
    </message>
    <message>
        <source>Disabled (Keep All)</source>
        <translation>Desativado (manter todas)</translation>
    </message>
    <message>
        <source>Keep Last 5</source>
        <translation>Manter as últimas 5</translation>
    </message>
    <message>
        <source>Keep Last 10</source>
        <translation>Manter as últimas 10</translation>
    </message>
    <message>
        <source>Keep Last 25</source>
        <translation>Manter as últimas 25</translation>
    </message>
    <message>
        <source>Keep Last 50</source>
        <translation>Manter as últimas 50</translation>
    </message>
    <message>
        <source>⏱️ Auto-Hide Desktop Icons</source>
        <translation>⏱️ Ocultação automática dos ícones do ambiente de trabalho</translation>
    </message>
    <message>
        <source>Enable Auto-Hide Timer</source>
        <translation>Ativar o temporizador de ocultação automática</translation>
    </message>
    <message>
        <source>Hide After...</source>
        <translation>Ocultar após...</translation>
    </message>
    <message>
        <source>30 seconds</source>
        <translation>30 segundos</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minuto</translation>
    </message>
    <message>
        <source>2 minutes</source>
        <translation>2 minutos</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 minutos</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 minutos</translation>
    </message>
    <message>
        <source>15 minutes</source>
        <translation>15 minutos</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 minutos</translation>
    </message>
    <message>
        <source>Backup Before Auto-Hide</source>
        <translation>Cópia de segurança antes da ocultação automática</translation>
    </message>
    <message>
        <source>Notify Before Hiding (1 min / 10 s)</source>
        <translation>Notificar antes de ocultar (1 min / 10 s)</translation>
    </message>
    <message>
        <source>🎨 Theme</source>
        <translation>🎨 Tema</translation>
    </message>
    <message>
        <source>Use System Setting</source>
        <translation>Utilizar a definição do sistema</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Escuro</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <source>Online User Manual</source>
        <translation>Manual do utilizador online</translation>
    </message>
    <message>
        <source>Statistics Dashboard</source>
        <translation>Painel de estatísticas</translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation>Procurar atualizações...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>Support on Ko-fi...</source>
        <translation>Apoiar no Ko-fi...</translation>
    </message>
    <message>
        <source>Open Settings Menu</source>
        <translation>Abrir o menu Definições</translation>
    </message>
    <message>
        <source>Disable Auto-Hide</source>
        <translation>Desativar ocultação automática</translation>
    </message>
    <message>
        <source>Save Tag:</source>
        <translation>Etiqueta a guardar:</translation>
    </message>
    <message>
        <source>Optional: Enter a descriptive tag/description...</source>
        <translation>Opcional: introduza uma etiqueta/descrição...</translation>
    </message>
    <message>
        <source>Select a profile to auto-fill the tag field</source>
        <translation>Selecione um perfil para preencher automaticamente o campo da etiqueta</translation>
    </message>
    <message>
        <source>💾 SAVE QUICK BACKUP</source>
        <translation>💾 GUARDAR CÓPIA DE SEGURANÇA RÁPIDA</translation>
    </message>
    <message>
        <source>Save current desktop icon positions to a new file, using the tag above.

Shortcut: Ctrl+S</source>
        <translation>Guardar as posições atuais dos ícones do ambiente de trabalho num novo ficheiro, com a etiqueta acima.

Atalho: Ctrl+S</translation>
    </message>
    <message>
        <source>↺ RESTORE LATEST</source>
        <translation>↺ RESTAURAR A MAIS RECENTE</translation>
    </message>
    <message>
        <source>Restore icon positions from the LATEST backup file found.</source>
        <translation>Restaurar as posições dos ícones a partir do ficheiro de cópia de segurança MAIS RECENTE encontrado.</translation>
    </message>
    <message>
        <source>Opens a window to select a specific backup file to restore or delete.

Shortcut: Ctrl+M</source>
        <translation>Abre uma janela para selecionar um ficheiro de cópia de segurança específico para restaurar ou eliminar.

Atalho: Ctrl+M</translation>
    </message>
    <message>
        <source>👁️ SHOW/HIDE ICONS</source>
        <translation>👁️ MOSTRAR/OCULTAR ÍCONES</translation>
    </message>
    <message>
        <source>Show or hide all desktop icons.

Shortcut: Ctrl+H</source>
        <translation>Mostrar ou ocultar todos os ícones do ambiente de trabalho.

Atalho: Ctrl+H</translation>
    </message>
    <message>
        <source>Activity Log:</source>
        <translation>Registo de atividade:</translation>
    </message>
    <message>
        <source>Current Resolution: %1</source>
        <translation>Resolução atual: %1</translation>
    </message>
    <message>
        <source>Clear Log</source>
        <translation>Limpar registo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Quick Backup (Shortcut)</source>
        <translation>Cópia de segurança rápida (atalho)</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Trabalho</translation>
    </message>
    <message>
        <source>Gaming</source>
        <translation>Jogos</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Apresentação</translation>
    </message>
    <message>
        <source>Dev / Coding</source>
        <translation>Desenvolvimento / Programação</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Reunião</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Casa</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Escritório</translation>
    </message>
    <message>
        <source>Laptop</source>
        <translation>Portátil</translation>
    </message>
    <message>
        <source>Docked / External Monitor</source>
        <translation>Estação de ancoragem / Monitor externo</translation>
    </message>
    <message>
        <source>Clean Desktop</source>
        <translation>Ambiente de trabalho limpo</translation>
    </message>
    <message>
        <source>Pre-Update</source>
        <translation>Antes da atualização</translation>
    </message>
    <message>
        <source>Pre-Reboot</source>
        <translation>Antes do reinício</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>Favorito</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Teste</translation>
    </message>
    <message>
        <source>— Profiles —</source>
        <translation>— Perfis —</translation>
    </message>
    <message>
        <source>Updating desktop icon visibility...</source>
        <translation>A atualizar a visibilidade dos ícones do ambiente de trabalho...</translation>
    </message>
    <message>
        <source>Desktop icon visibility updated.</source>
        <translation>Visibilidade dos ícones do ambiente de trabalho atualizada.</translation>
    </message>
    <message>
        <source>✗ Failed to show/hide desktop icons.</source>
        <translation>✗ Falha ao mostrar/ocultar os ícones do ambiente de trabalho.</translation>
    </message>
    <message>
        <source>Attempting to show desktop icons...</source>
        <translation>A tentar mostrar os ícones do ambiente de trabalho...</translation>
    </message>
    <message>
        <source>Desktop icons are now visible.</source>
        <translation>Os ícones do ambiente de trabalho estão agora visíveis.</translation>
    </message>
    <message>
        <source>✗ Failed to show desktop icons.</source>
        <translation>✗ Falha ao mostrar os ícones do ambiente de trabalho.</translation>
    </message>
    <message>
        <source>Attempting to hide desktop icons...</source>
        <translation>A tentar ocultar os ícones do ambiente de trabalho...</translation>
    </message>
    <message>
        <source>Desktop icons are now hidden.</source>
        <translation>Os ícones do ambiente de trabalho estão agora ocultos.</translation>
    </message>
    <message>
        <source>✗ Failed to hide desktop icons.</source>
        <translation>✗ Falha ao ocultar os ícones do ambiente de trabalho.</translation>
    </message>
    <message>
        <source>Backup list updated (item deleted).</source>
        <translation>Lista de cópias de segurança atualizada (item eliminado).</translation>
    </message>
    <message>
        <source>Backup list updated.</source>
        <translation>Lista de cópias de segurança atualizada.</translation>
    </message>
    <message>
        <source>Backup list updated (imported).</source>
        <translation>Lista de cópias de segurança atualizada (importação).</translation>
    </message>
    <message>
        <source>Opening online user manual in browser...</source>
        <translation>A abrir o manual do utilizador online no browser...</translation>
    </message>
    <message>
        <source>✗ Failed to open manual URL</source>
        <translation>✗ Falha ao abrir o URL do manual</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Could not open the online manual.

Please visit manually:
%1</source>
        <translation>Não foi possível abrir o manual online.

Visite manualmente:
%1</translation>
    </message>
    <message>
        <source>A new version is available! (%1)</source>
        <translation>Está disponível uma nova versão! (%1)</translation>
    </message>
    <message>
        <source>🔔 A new version is available: %1 (current: %2)</source>
        <translation>🔔 Está disponível uma nova versão: %1 (atual: %2)</translation>
    </message>
    <message numerus="yes">
        <source>Automatic cleanup limit set to: %n backup(s) (0 = Disabled).</source>
        <translation>
            <numerusform>Limite de limpeza automática definido para: %n cópia de segurança (0 = desativado).</numerusform>
            <numerusform>Limite de limpeza automática definido para: %n cópias de segurança (0 = desativado).</numerusform>
        </translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Theme changed to: %1</source>
        <translation>Tema alterado para: %1</translation>
    </message>
    <message>
        <source>Application minimized to tray. Click or double-click to restore.</source>
        <translation>Aplicação minimizada na área de notificação. Clique ou faça duplo clique para restaurar.</translation>
    </message>
    <message>
        <source>Auto-Save skipped: a Quick Save was performed less than %1 seconds ago.</source>
        <translation>Gravação automática ignorada: foi efetuada uma gravação rápida há menos de %1 segundos.</translation>
    </message>
    <message>
        <source>Auto-Save on Exit enabled. Performing silent backup...</source>
        <translation>Guardar automaticamente ao sair ativado. A efetuar cópia de segurança silenciosa...</translation>
    </message>
    <message>
        <source>Auto-Save icon layout…</source>
        <translation>A guardar automaticamente o esquema dos ícones…</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Aguarde</translation>
    </message>
    <message>
        <source>Auto-Save Log</source>
        <translation>Registo da gravação automática</translation>
    </message>
    <message>
        <source>Quick Backup</source>
        <translation>Cópia de segurança rápida</translation>
    </message>
    <message>
        <source>Starting new timestamped backup...</source>
        <translation>A iniciar nova cópia de segurança com data/hora...</translation>
    </message>
    <message>
        <source>  (Tag: %1)</source>
        <translation>  (Etiqueta: %1)</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>A guardar...</translation>
    </message>
    <message>
        <source>No backup files found to restore!</source>
        <translation>Nenhum ficheiro de cópia de segurança encontrado para restaurar!</translation>
    </message>
    <message>
        <source>✗ Restore failed: No backup files found.</source>
        <translation>✗ Falha no restauro: nenhum ficheiro de cópia de segurança encontrado.</translation>
    </message>
    <message>
        <source>⚠ Restore of &apos;%1&apos; not started: another operation is still running.</source>
        <translation>⚠ O restauro de &apos;%1&apos; não foi iniciado: ainda está em curso outra operação.</translation>
    </message>
    <message>
        <source>Starting restore from backup &apos;%1&apos;...</source>
        <translation>A iniciar o restauro a partir da cópia de segurança &apos;%1&apos;...</translation>
    </message>
    <message>
        <source>Restoring...</source>
        <translation>A restaurar...</translation>
    </message>
    <message>
        <source>Confirm Scramble</source>
        <translation>Confirmar baralhamento</translation>
    </message>
    <message>
        <source>Are you sure you want to randomize the positions of ALL desktop icons?

**A mandatory backup will be created first**.

Do you want to proceed?</source>
        <translation>Tem a certeza de que pretende colocar TODOS os ícones do ambiente de trabalho em posições aleatórias?

**Será criada primeiro uma cópia de segurança obrigatória**.

Pretende continuar?</translation>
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
        <source>Starting desktop icon scrambling (randomization)...</source>
        <translation>A iniciar o baralhamento (aleatorização) dos ícones do ambiente de trabalho...</translation>
    </message>
    <message>
        <source>Scrambling icons...</source>
        <translation>A baralhar os ícones...</translation>
    </message>
    <message>
        <source>Operation completed successfully</source>
        <translation>Operação concluída com êxito</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Êxito</translation>
    </message>
    <message>
        <source>Operation completed successfully! (%1)</source>
        <translation>Operação concluída com êxito! (%1)</translation>
    </message>
    <message>
        <source>%1 successful!</source>
        <translation>%1 concluído com êxito!</translation>
    </message>
    <message>
        <source>Operation failed</source>
        <translation>A operação falhou</translation>
    </message>
    <message>
        <source>Operation failed (%1). Check the log for details.</source>
        <translation>A operação falhou (%1). Consulte o registo para obter detalhes.</translation>
    </message>
    <message>
        <source>⚠ Warning: Display metadata missing or incomplete.</source>
        <translation>⚠ Aviso: metadados do ecrã em falta ou incompletos.</translation>
    </message>
    <message numerus="yes">
        <source>⚠ Warning: Saved (%n monitor(s)) vs Current (%1 monitor(s)).</source>
        <translation>
            <numerusform>⚠ Aviso: guardado (%n monitor) vs. atual (monitores: %1).</numerusform>
            <numerusform>⚠ Aviso: guardado (%n monitores) vs. atual (monitores: %1).</numerusform>
        </translation>
    </message>
    <message>
        <source>Monitor Mismatch Warning</source>
        <translation>Aviso de monitores diferentes</translation>
    </message>
    <message>
        <source>The layout was saved with %1 monitor(s), but you currently have %2 monitor(s) connected.

Icon positions have been restored, but they may be inaccurate.</source>
        <translation>Monitores quando o esquema foi guardado: %1. Monitores ligados atualmente: %2.

As posições dos ícones foram restauradas, mas podem não ser exatas.</translation>
    </message>
    <message>
        <source>⚠ Warning: Screen resolutions do not match the saved layout.</source>
        <translation>⚠ Aviso: as resoluções do ecrã não correspondem ao esquema guardado.</translation>
    </message>
    <message>
        <source>Resolution Mismatch Warning</source>
        <translation>Aviso de resolução diferente</translation>
    </message>
    <message>
        <source>The screen resolutions for one or more monitors do not match the saved layout.

Icon positions have been restored, but they may be inaccurate.</source>
        <translation>As resoluções do ecrã de um ou mais monitores não correspondem ao esquema guardado.

As posições dos ícones foram restauradas, mas podem não ser exatas.</translation>
    </message>
    <message>
        <source>No backup files found to delete.</source>
        <translation>Nenhum ficheiro de cópia de segurança encontrado para eliminar.</translation>
    </message>
    <message>
        <source>No Backups Found</source>
        <translation>Nenhuma cópia de segurança encontrada</translation>
    </message>
    <message>
        <source>There are no backup files to delete.</source>
        <translation>Não existem ficheiros de cópia de segurança para eliminar.</translation>
    </message>
    <message>
        <source>WARNING: Delete All Backups</source>
        <translation>AVISO: Eliminar todas as cópias de segurança</translation>
    </message>
    <message>
        <source>Are you absolutely sure you want to permanently delete all desktop icon backup files?

This action cannot be undone!</source>
        <translation>Tem a certeza absoluta de que pretende eliminar permanentemente todos os ficheiros de cópia de segurança dos ícones do ambiente de trabalho?

Esta ação não pode ser anulada!</translation>
    </message>
    <message>
        <source>Starting deletion of all backup files...</source>
        <translation>A iniciar a eliminação de todos os ficheiros de cópia de segurança...</translation>
    </message>
    <message>
        <source>All backup files have been successfully deleted.</source>
        <translation>Todos os ficheiros de cópia de segurança foram eliminados com êxito.</translation>
    </message>
    <message>
        <source>Some files could not be deleted. Check the Activity Log for details.</source>
        <translation>Não foi possível eliminar alguns ficheiros. Consulte o registo de atividade para obter detalhes.</translation>
    </message>
    <message>
        <source>N/A (Old Format)</source>
        <translation>N/D (formato antigo)</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Confirm Restore — Live Preview</source>
        <translation>Confirmar restauro — Pré-visualização em direto</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Ficheiro</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolução</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Ícones</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Data/hora</translation>
    </message>
    <message>
        <source>will move</source>
        <translation>serão movidos</translation>
    </message>
    <message>
        <source>already in place</source>
        <translation>já no lugar</translation>
    </message>
    <message>
        <source>not on desktop</source>
        <translation>fora do ambiente de trabalho</translation>
    </message>
    <message>
        <source>Layout Preview (saved positions vs current):</source>
        <translation>Pré-visualização do esquema (posições guardadas vs. atuais):</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>↺ Restore</source>
        <translation>↺ Restaurar</translation>
    </message>
    <message>
        <source>💻 Restore Layout on Display Change</source>
        <translation>💻 Restaurar esquema ao alterar ecrãs</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Perguntar</translation>
    </message>
    <message>
        <source>Automatically</source>
        <translation>Automaticamente</translation>
    </message>
    <message>
        <source>Start Automatically at Login</source>
        <translation>Iniciar automaticamente ao iniciar sessão</translation>
    </message>
    <message>
        <source>✓ Tavrino will start in the tray at login (%1).</source>
        <translation>✓ O Tavrino será iniciado na área de notificação ao iniciar sessão (%1).</translation>
    </message>
    <message>
        <source>✓ Tavrino will no longer start at login.</source>
        <translation>✓ O Tavrino deixará de ser iniciado ao iniciar sessão.</translation>
    </message>
    <message>
        <source>✗ Could not change the autostart entry %1: %2</source>
        <translation>✗ Não foi possível alterar a entrada de arranque automático %1: %2</translation>
    </message>
    <message>
        <source>Autostart Error</source>
        <translation>Erro de arranque automático</translation>
    </message>
    <message numerus="yes">
        <source>%n backup file(s) will be deleted.</source>
        <translation>
            <numerusform>%n ficheiro de cópia de segurança será eliminado.</numerusform>
            <numerusform>%n ficheiros de cópia de segurança serão eliminados.</numerusform>
        </translation>
    </message>
    <message>
        <source>A simple yet powerful tool to save and restore desktop icon positions, here on %1.</source>
        <translation>Uma ferramenta simples mas poderosa para guardar e restaurar as posições dos ícones do ambiente de trabalho, aqui no %1.</translation>
    </message>
    <message>
        <source>🔒 Layout locked: icons that something else moves are put back.</source>
        <translation>🔒 Esquema bloqueado: os ícones movidos por outra coisa são repostos no lugar.</translation>
    </message>
    <message>
        <source>Layout unlocked: icons stay where they are moved.</source>
        <translation>Esquema desbloqueado: os ícones ficam onde forem movidos.</translation>
    </message>
    <message>
        <source>🔒 Lock Layout</source>
        <translation>🔒 Bloquear esquema</translation>
    </message>
    <message>
        <source>Place New Icons</source>
        <translation>Posicionar ícones novos</translation>
    </message>
    <message>
        <source>Where the Desktop Puts Them</source>
        <translation>Onde o ambiente de trabalho os colocar</translation>
    </message>
    <message>
        <source>Top Left Free Cell</source>
        <translation>Célula livre superior esquerda</translation>
    </message>
    <message>
        <source>Bottom Right Free Cell</source>
        <translation>Célula livre inferior direita</translation>
    </message>
</context>
<context>
    <name>ProgramModule</name>
    <message>
        <source>A part of the program is missing: %1</source>
        <translation>Falta uma parte do programa: %1</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>VERSION</source>
        <translation>VERSÃO</translation>
    </message>
    <message>
        <source>DEVELOPMENT</source>
        <translation>DESENVOLVIMENTO</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>A carregar…</translation>
    </message>
</context>
<context>
    <name>StatsDialog</name>
    <message>
        <source>Statistics Dashboard</source>
        <translation>Painel de estatísticas</translation>
    </message>
    <message>
        <source>Total backups</source>
        <translation>Total de cópias de segurança</translation>
    </message>
    <message>
        <source>Restores</source>
        <translation>Restauros</translation>
    </message>
    <message>
        <source>Saves</source>
        <translation>Gravações</translation>
    </message>
    <message>
        <source>Disk usage</source>
        <translation>Utilização do disco</translation>
    </message>
    <message>
        <source>Avg icons</source>
        <translation>Média de ícones</translation>
    </message>
    <message>
        <source>Backups per month</source>
        <translation>Cópias de segurança por mês</translation>
    </message>
    <message>
        <source>Top resolutions</source>
        <translation>Resoluções mais usadas</translation>
    </message>
    <message>
        <source>Most moved icons</source>
        <translation>Ícones mais movidos</translation>
    </message>
    <message>
        <source>moved %1×</source>
        <translation>movido %1×</translation>
    </message>
    <message>
        <source>Not enough data (need 2+ backups)</source>
        <translation>Dados insuficientes (são necessárias 2 ou mais cópias de segurança)</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Atividade</translation>
    </message>
    <message>
        <source>First backup</source>
        <translation>Primeira cópia de segurança</translation>
    </message>
    <message>
        <source>Last backup</source>
        <translation>Última cópia de segurança</translation>
    </message>
    <message>
        <source>Scrambles</source>
        <translation>Baralhamentos</translation>
    </message>
    <message>
        <source>Most used tag</source>
        <translation>Etiqueta mais utilizada</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>The version file is larger than %1 KiB.</source>
        <translation>O ficheiro de versão excede %1 KiB.</translation>
    </message>
    <message>
        <source>The check was cancelled.</source>
        <translation>A verificação foi cancelada.</translation>
    </message>
    <message>
        <source>The server answered with status %1 %2.</source>
        <translation>O servidor respondeu com o estado %1 %2.</translation>
    </message>
    <message numerus="yes">
        <source>No answer from the server within %n second(s).</source>
        <translation>
            <numerusform>Sem resposta do servidor no prazo de %n segundo.</numerusform>
            <numerusform>Sem resposta do servidor no prazo de %n segundos.</numerusform>
        </translation>
    </message>
    <message>
        <source>The version file is not UTF-8 text.</source>
        <translation>O ficheiro de versão não é texto UTF-8.</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Procurar atualizações</translation>
    </message>
    <message>
        <source>Installed version:</source>
        <translation>Versão instalada:</translation>
    </message>
    <message>
        <source>Latest version:</source>
        <translation>Versão mais recente:</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>A verificar...</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>Transferir atualização</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Verificar novamente</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Could not parse version numbers.</source>
        <translation>Não foi possível analisar os números de versão.</translation>
    </message>
    <message>
        <source>A new version is available!</source>
        <translation>Está disponível uma nova versão!</translation>
    </message>
    <message>
        <source>You are using the latest version.</source>
        <translation>Está a utilizar a versão mais recente.</translation>
    </message>
    <message>
        <source>You are using a pre-release version.</source>
        <translation>Está a utilizar uma versão de pré-lançamento.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecida</translation>
    </message>
    <message>
        <source>Could not check for updates:</source>
        <translation>Não foi possível procurar atualizações:</translation>
    </message>
</context>
<context>
    <name>_DiffCanvas</name>
    <message>
        <source>✓ already in place</source>
        <translation>✓ já no lugar</translation>
    </message>
    <message>
        <source>↕ will move</source>
        <translation>↕ serão movidos</translation>
    </message>
    <message>
        <source>⚠ not on desktop</source>
        <translation>⚠ fora do ambiente de trabalho</translation>
    </message>
    <message>
        <source>No Preview Available</source>
        <translation>Pré-visualização não disponível</translation>
    </message>
</context>
<context>
    <name>_LegendPanel</name>
    <message>
        <source>Already in place, will not move</source>
        <translation>Já no lugar, não será movido</translation>
    </message>
    <message>
        <source>Will move  (orange = now,  red = target)</source>
        <translation>Será movido  (laranja = agora,  vermelho = destino)</translation>
    </message>
    <message>
        <source>In backup, not on desktop</source>
        <translation>Na cópia de segurança, fora do ambiente de trabalho</translation>
    </message>
</context>
<context>
    <name>_PickBackupDialog</name>
    <message>
        <source>Pick Backup to Compare Against</source>
        <translation>Escolher a cópia de segurança a comparar</translation>
    </message>
    <message>
        <source>Select the second backup file:</source>
        <translation>Selecione o segundo ficheiro de cópia de segurança:</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
</TS>
