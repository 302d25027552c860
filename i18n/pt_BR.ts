<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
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
        <translation>✓ Nenhuma diferença - os backups são idênticos!</translation>
    </message>
</context>
<context>
    <name>BackupManagerWindow</name>
    <message>
        <source>the file is larger than the limit of %1 MiB</source>
        <translation>o arquivo excede o limite de %1 MiB</translation>
    </message>
    <message>
        <source>none of the backups exists any more</source>
        <translation>nenhum dos backups existe mais</translation>
    </message>
    <message>
        <source>%1: not a valid backup file (missing &apos;icons&apos; dictionary)</source>
        <translation>%1: não é um arquivo de backup válido (dicionário &apos;icons&apos; ausente)</translation>
    </message>
    <message>
        <source>%1: not a backup file name (resolution_YYYYMMDD_HHMMSS.json)</source>
        <translation>%1: não é um nome de arquivo de backup (resolution_YYYYMMDD_HHMMSS.json)</translation>
    </message>
    <message>
        <source>Invalid ZIP file %1: %2</source>
        <translation>Arquivo ZIP inválido %1: %2</translation>
    </message>
    <message>
        <source>No .json files found in: %1</source>
        <translation>Nenhum arquivo .json encontrado em: %1</translation>
    </message>
    <message>
        <source>the backup is not a JSON object</source>
        <translation>o backup não é um objeto JSON</translation>
    </message>
    <message>
        <source>Select a backup to see details.</source>
        <translation>Selecione um backup para ver os detalhes.</translation>
    </message>
    <message>
        <source>Select, Restore, or Delete Backup</source>
        <translation>Selecionar, restaurar ou excluir backup</translation>
    </message>
    <message>
        <source>Select a backup to restore or right-click for options.</source>
        <translation>Selecione um backup para restaurar ou clique com o botão direito para ver as opções.</translation>
    </message>
    <message>
        <source>Search by tag, resolution, or date...</source>
        <translation>Pesquisar por etiqueta, resolução ou data...</translation>
    </message>
    <message>
        <source>Layout Preview (saved positions vs current):</source>
        <translation>Visualização do layout (posições salvas x atuais):</translation>
    </message>
    <message>
        <source>Restore Selected Layout</source>
        <translation>Restaurar layout selecionado</translation>
    </message>
    <message>
        <source>📊 Compare Two Selected...</source>
        <translation>📊 Comparar os dois selecionados...</translation>
    </message>
    <message>
        <source>📤 Export Backups...</source>
        <translation>📤 Exportar backups...</translation>
    </message>
    <message>
        <source>Export selected or all backups to a folder or ZIP archive</source>
        <translation>Exportar os backups selecionados ou todos para uma pasta ou um arquivo ZIP</translation>
    </message>
    <message>
        <source>📥 Import Backups...</source>
        <translation>📥 Importar backups...</translation>
    </message>
    <message>
        <source>Import backup files (.json) or a ZIP archive from another installation</source>
        <translation>Importar arquivos de backup (.json) ou um arquivo ZIP de outra instalação</translation>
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
        <translation>Data e hora</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Double-click to edit the tag/description</source>
        <translation>Clique duas vezes para editar a etiqueta/descrição</translation>
    </message>
    <message>
        <source>No backups found.</source>
        <translation>Nenhum backup encontrado.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>🔄 Restore Selected</source>
        <translation>🔄 Restaurar selecionado</translation>
    </message>
    <message>
        <source>📊 Compare with Latest</source>
        <translation>📊 Comparar com o mais recente</translation>
    </message>
    <message>
        <source>🗑️ Delete Selected</source>
        <translation>🗑️ Excluir selecionado</translation>
    </message>
    <message>
        <source>Failed to load backup file:
%1</source>
        <translation>Falha ao carregar o arquivo de backup:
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
        <translation>Restaurar as posições dos ícones a partir do arquivo de backup selecionado:

Arquivo: %1
Resolução: %2
Ícones: %3
Etiqueta: %4
Data e hora: %5

Tem certeza de que deseja continuar?</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Confirm Restore</source>
        <translation>Confirmar restauração</translation>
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
        <translation>Confirmar exclusão</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this backup?

%1</source>
        <translation>Tem certeza de que deseja excluir este backup?

%1</translation>
    </message>
    <message>
        <source>Failed to delete backup file.</source>
        <translation>Falha ao excluir o arquivo de backup.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Sucesso</translation>
    </message>
    <message>
        <source>Backup deleted successfully.</source>
        <translation>Backup excluído com sucesso.</translation>
    </message>
    <message>
        <source>Failed to save tag: %1</source>
        <translation>Falha ao salvar a etiqueta: %1</translation>
    </message>
    <message>
        <source>No Selection</source>
        <translation>Nenhuma seleção</translation>
    </message>
    <message>
        <source>Please select a backup to compare.</source>
        <translation>Selecione um backup para comparar.</translation>
    </message>
    <message>
        <source>No latest backup found</source>
        <translation>Nenhum backup recente encontrado</translation>
    </message>
    <message>
        <source>Same Backup</source>
        <translation>Mesmo backup</translation>
    </message>
    <message>
        <source>You selected the latest backup. Nothing to compare.</source>
        <translation>Você selecionou o backup mais recente. Não há nada para comparar.</translation>
    </message>
    <message>
        <source>Please select a backup first.</source>
        <translation>Selecione um backup primeiro.</translation>
    </message>
    <message>
        <source>Not Enough Backups</source>
        <translation>Backups insuficientes</translation>
    </message>
    <message>
        <source>There is only one backup. Nothing to compare against.</source>
        <translation>Há apenas um backup. Não há com o que comparar.</translation>
    </message>
    <message>
        <source>Failed to compare backups</source>
        <translation>Falha ao comparar os backups</translation>
    </message>
    <message>
        <source>latest</source>
        <translation>mais recente</translation>
    </message>
    <message>
        <source>No Backups</source>
        <translation>Nenhum backup</translation>
    </message>
    <message>
        <source>There are no backup files to export.</source>
        <translation>Não há arquivos de backup para exportar.</translation>
    </message>
    <message>
        <source>All backups (%1 files)</source>
        <translation>Todos os backups (%1 arquivos)</translation>
    </message>
    <message>
        <source>Selected backup only (%1)</source>
        <translation>Somente o backup selecionado (%1)</translation>
    </message>
    <message>
        <source>Export Backups</source>
        <translation>Exportar backups</translation>
    </message>
    <message>
        <source>What do you want to export?</source>
        <translation>O que você deseja exportar?</translation>
    </message>
    <message>
        <source>ZIP archive (.zip)</source>
        <translation>Arquivo ZIP (.zip)</translation>
    </message>
    <message>
        <source>Folder (copy .json files)</source>
        <translation>Pasta (copiar arquivos .json)</translation>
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
        <translation>Salvar arquivo ZIP</translation>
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
        <translation>%1 backup(s) exportado(s) para:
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
        <translation>%1 arquivo(s) exportado(s). Erros:
%2</translation>
    </message>
    <message>
        <source>Import Backups</source>
        <translation>Importar backups</translation>
    </message>
    <message>
        <source>Backup files (*.json *.zip)</source>
        <translation>Arquivos de backup (*.json *.zip)</translation>
    </message>
    <message>
        <source>Import complete.

✓ Imported: %1
⏭ Skipped (already exist): %2</source>
        <translation>Importação concluída.

✓ Importados: %1
⏭ Ignorados (já existem): %2</translation>
    </message>
    <message>
        <source>Import Successful</source>
        <translation>Importação concluída</translation>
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
        <translation>Comparando backups:</translation>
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
            <numerusform>%n ícone já no lugar</numerusform>
            <numerusform>%n ícones já no lugar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n icon(s) not on desktop</source>
        <translation>
            <numerusform>%n ícone fora da área de trabalho</numerusform>
            <numerusform>%n ícones fora da área de trabalho</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BackupReader</name>
    <message>
        <source>No such file or directory</source>
        <translation>Arquivo ou diretório inexistente</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>the file is larger than the limit of %1 MiB</source>
        <translation>o arquivo excede o limite de %1 MiB</translation>
    </message>
    <message>
        <source>the text is UTF-16 or UTF-32; a backup must be UTF-8</source>
        <translation>o texto está em UTF-16 ou UTF-32; um backup deve estar em UTF-8</translation>
    </message>
</context>
<context>
    <name>CLI</name>
    <message>
        <source>Perform a backup</source>
        <translation>Fazer um backup</translation>
    </message>
    <message>
        <source>Restore a specific backup or latest</source>
        <translation>Restaurar um backup específico ou o mais recente</translation>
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
        <translation>Iniciando backup silencioso...</translation>
    </message>
    <message>
        <source>Silent CLI Backup</source>
        <translation>Backup silencioso (CLI)</translation>
    </message>
    <message>
        <source>Error: No backup files found for latest restore.</source>
        <translation>Erro: nenhum arquivo de backup encontrado para restaurar o mais recente.</translation>
    </message>
    <message>
        <source>Starting silent restore from: %1</source>
        <translation>Iniciando restauração silenciosa de: %1</translation>
    </message>
    <message>
        <source>Settings and log: %1</source>
        <translation>Configurações e log: %1</translation>
    </message>
    <message>
        <source>Backups: %1</source>
        <translation>Backups: %1</translation>
    </message>
    <message>
        <source>Start with the window hidden in the system tray</source>
        <translation>Iniciar com a janela oculta na área de notificação</translation>
    </message>
    <message>
        <source>With --backup: the backup&apos;s description</source>
        <translation>Com --backup: descrição do backup</translation>
    </message>
    <message>
        <source>Restore the newest backup whose description is TAG</source>
        <translation>Restaurar o backup mais recente cuja descrição seja TAG</translation>
    </message>
    <message>
        <source>With a restore: print what it would do and change nothing</source>
        <translation>Com uma restauração: mostrar o que seria feito sem alterar nada</translation>
    </message>
    <message>
        <source>List the backups, newest first: file, description, resolution, icons</source>
        <translation>Listar os backups, do mais recente ao mais antigo: arquivo, descrição, resolução, ícones</translation>
    </message>
    <message>
        <source>With --list: print one JSON array</source>
        <translation>Com --list: exibir um único array JSON</translation>
    </message>
    <message>
        <source>Error: No backup has the description &apos;%1&apos;.</source>
        <translation>Erro: nenhum backup tem a descrição &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Dry run of the restore from: %1</source>
        <translation>Simulação da restauração de: %1</translation>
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
        <translation>ausente  %1</translation>
    </message>
    <message numerus="yes">
        <source>%n to move, </source>
        <translation>
            <numerusform>%n a ser movido, </numerusform>
            <numerusform>%n a serem movidos, </numerusform>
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
            <numerusform>%n ausente; nada foi alterado.</numerusform>
            <numerusform>%n ausentes; nada foi alterado.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DesktopVisibilityManager</name>
    <message>
        <source>Unable to locate the desktop view window.</source>
        <translation>Não foi possível localizar a janela de exibição da área de trabalho.</translation>
    </message>
    <message>
        <source>✓ Desktop icons hidden successfully.</source>
        <translation>✓ Ícones da área de trabalho ocultados com sucesso.</translation>
    </message>
    <message>
        <source>Desktop icons hidden</source>
        <translation>Ícones da área de trabalho ocultados</translation>
    </message>
    <message>
        <source>Error hiding desktop icons: %1</source>
        <translation>Erro ao ocultar os ícones da área de trabalho: %1</translation>
    </message>
    <message>
        <source>✓ Desktop icons shown successfully.</source>
        <translation>✓ Ícones da área de trabalho exibidos com sucesso.</translation>
    </message>
    <message>
        <source>Desktop icons shown</source>
        <translation>Ícones da área de trabalho exibidos</translation>
    </message>
    <message>
        <source>Error showing desktop icons: %1</source>
        <translation>Erro ao exibir os ícones da área de trabalho: %1</translation>
    </message>
    <message>
        <source>Unable to locate the desktop window.</source>
        <translation>Não foi possível localizar a janela da área de trabalho.</translation>
    </message>
    <message>
        <source>Error toggling desktop icon visibility: %1</source>
        <translation>Erro ao alternar a visibilidade dos ícones da área de trabalho: %1</translation>
    </message>
    <message>
        <source>Desktop icons are already visible.</source>
        <translation>Os ícones da área de trabalho já estão visíveis.</translation>
    </message>
    <message>
        <source>Desktop icons are already hidden.</source>
        <translation>Os ícones da área de trabalho já estão ocultos.</translation>
    </message>
</context>
<context>
    <name>DisplayChangeResponse</name>
    <message>
        <source>unknown displays</source>
        <translation>telas desconhecidas</translation>
    </message>
    <message>
        <source>✗ Error handling the display change: %1</source>
        <translation>✗ Erro ao processar a mudança de telas: %1</translation>
    </message>
    <message>
        <source>ℹ Displays changed: %1 → %2</source>
        <translation>ℹ Telas alteradas: %1 → %2</translation>
    </message>
    <message>
        <source>⚠ Display change not acted on: another operation is still running.</source>
        <translation>⚠ Mudança de telas não processada: outra operação ainda está em andamento.</translation>
    </message>
    <message>
        <source>ℹ No backup was saved on these displays (%1).</source>
        <translation>ℹ Nenhum backup foi salvo nestas telas (%1).</translation>
    </message>
    <message>
        <source>⚠ Layout &apos;%1&apos; for these displays not restored: the desktop icons are hidden.</source>
        <translation>⚠ Layout &apos;%1&apos; destas telas não restaurado: os ícones da área de trabalho estão ocultos.</translation>
    </message>
    <message>
        <source>Displays Changed</source>
        <translation>Telas alteradas</translation>
    </message>
    <message>
        <source>ℹ Layout &apos;%1&apos; matches these displays.</source>
        <translation>ℹ O layout &apos;%1&apos; corresponde a estas telas.</translation>
    </message>
    <message>
        <source>A layout saved on these displays exists: %1
Click here to preview and restore it.</source>
        <translation>Existe um layout salvo nestas telas: %1
Clique aqui para visualizá-lo e restaurá-lo.</translation>
    </message>
    <message>
        <source>Restoring the layout saved on these displays: %1</source>
        <translation>Restaurando o layout salvo nestas telas: %1</translation>
    </message>
    <message>
        <source>Before Display Change</source>
        <translation>Antes da mudança de telas</translation>
    </message>
    <message>
        <source>✓ Saved the layout of the displays being left as &apos;%1&apos;.</source>
        <translation>✓ Layout das telas anteriores salvo como &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>DisplayConfiguration</name>
    <message numerus="yes">
        <source>%n screen(s): %1</source>
        <translation>
            <numerusform>%n tela: %1</numerusform>
            <numerusform>%n telas: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IconLayoutManager</name>
    <message>
        <source>No backup files found to delete.</source>
        <translation>Nenhum arquivo de backup encontrado para excluir.</translation>
    </message>
    <message numerus="yes">
        <source>✓ Successfully deleted %n backup file(s).</source>
        <translation>
            <numerusform>✓ %n arquivo de backup excluído com sucesso.</numerusform>
            <numerusform>✓ %n arquivos de backup excluídos com sucesso.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>✗ Failed to delete %n backup file(s).</source>
        <translation>
            <numerusform>✗ Falha ao excluir %n arquivo de backup.</numerusform>
            <numerusform>✗ Falha ao excluir %n arquivos de backup.</numerusform>
        </translation>
    </message>
    <message>
        <source>Automatic cleanup skipped: max_count is disabled (0).</source>
        <translation>Limpeza automática ignorada: max_count está desativado (0).</translation>
    </message>
    <message numerus="yes">
        <source>Cleanup skipped: Current count (%n) is within the limit (%1).</source>
        <translation>
            <numerusform>Limpeza ignorada: a quantidade atual (%n) está dentro do limite (%1).</numerusform>
            <numerusform>Limpeza ignorada: a quantidade atual (%n) está dentro do limite (%1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cleanup needed: Current count (%1) exceeds limit (%2). Deleting %n oldest file(s).</source>
        <translation>
            <numerusform>Limpeza necessária: a quantidade atual (%1) excede o limite (%2). Excluindo %n arquivo mais antigo.</numerusform>
            <numerusform>Limpeza necessária: a quantidade atual (%1) excede o limite (%2). Excluindo os %n arquivos mais antigos.</numerusform>
        </translation>
    </message>
    <message>
        <source>  Deleted oldest backup: %1</source>
        <translation>  Backup mais antigo excluído: %1</translation>
    </message>
    <message>
        <source>  Failed to delete: %1</source>
        <translation>  Falha ao excluir: %1</translation>
    </message>
    <message numerus="yes">
        <source>Cleanup complete. Total deleted: %n file(s).</source>
        <translation>
            <numerusform>Limpeza concluída. Total excluído: %n arquivo.</numerusform>
            <numerusform>Limpeza concluída. Total excluído: %n arquivos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to find desktop ListView control. Make sure desktop icons are visible.</source>
        <translation>Não foi possível encontrar o controle ListView da área de trabalho. Verifique se os ícones da área de trabalho estão visíveis.</translation>
    </message>
    <message>
        <source>✗ Error saving: a backup named &apos;%1&apos; already exists.</source>
        <translation>✗ Erro ao salvar: já existe um backup chamado &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Monitor Resolution: %1</source>
        <translation>Resolução do monitor: %1</translation>
    </message>
    <message numerus="yes">
        <source>Found %n icon(s). Starting scan...</source>
        <translation>
            <numerusform>%n ícone encontrado. Iniciando a verificação...</numerusform>
            <numerusform>%n ícones encontrados. Iniciando a verificação...</numerusform>
        </translation>
    </message>
    <message>
        <source>✗ Error saving (I/O): %1</source>
        <translation>✗ Erro ao salvar (E/S): %1</translation>
    </message>
    <message numerus="yes">
        <source>✓ Saved %n icon(s) to backup file &apos;%1&apos;</source>
        <translation>
            <numerusform>✓ %n ícone salvo no arquivo de backup &apos;%1&apos;</numerusform>
            <numerusform>✓ %n ícones salvos no arquivo de backup &apos;%1&apos;</numerusform>
        </translation>
    </message>
    <message>
        <source>  (Description: %1)</source>
        <translation>  (Descrição: %1)</translation>
    </message>
    <message>
        <source>✗ Error saving: %1</source>
        <translation>✗ Erro ao salvar: %1</translation>
    </message>
    <message>
        <source>✗ Error: Backup file not found.</source>
        <translation>✗ Erro: arquivo de backup não encontrado.</translation>
    </message>
    <message>
        <source>Attempting to restore from backup: &apos;%1&apos;</source>
        <translation>Tentando restaurar a partir do backup: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Saved Resolution (from filename): %1</source>
        <translation>Resolução salva (pelo nome do arquivo): %1</translation>
    </message>
    <message>
        <source>✗ Error reading backup file (I/O): %1</source>
        <translation>✗ Erro ao ler o arquivo de backup (E/S): %1</translation>
    </message>
    <message>
        <source>✗ Error: Invalid backup file format: %1</source>
        <translation>✗ Erro: formato de arquivo de backup inválido: %1</translation>
    </message>
    <message>
        <source>✗ Error: Invalid backup structure (missing &apos;icons&apos; dictionary).</source>
        <translation>✗ Erro: estrutura de backup inválida (dicionário &apos;icons&apos; ausente).</translation>
    </message>
    <message>
        <source>Restoring layout (saved: %1)</source>
        <translation>Restaurando layout (salvo: %1)</translation>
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
            <numerusform>⚠ %n ícone ignorado (não encontrado na área de trabalho)</numerusform>
            <numerusform>⚠ %n ícones ignorados (não encontrados na área de trabalho)</numerusform>
        </translation>
    </message>
    <message>
        <source>Redrawing disabled for scrambling...</source>
        <translation>Redesenho desativado para o embaralhamento...</translation>
    </message>
    <message numerus="yes">
        <source>Found %n icon(s). Starting random positioning...</source>
        <translation>
            <numerusform>%n ícone encontrado. Iniciando o posicionamento aleatório...</numerusform>
            <numerusform>%n ícones encontrados. Iniciando o posicionamento aleatório...</numerusform>
        </translation>
    </message>
    <message>
        <source>✗ Error scrambling icons: %1</source>
        <translation>✗ Erro ao embaralhar os ícones: %1</translation>
    </message>
    <message numerus="yes">
        <source>✓ Scrambled positions for %n icon(s).</source>
        <translation>
            <numerusform>✓ Posição de %n ícone embaralhada.</numerusform>
            <numerusform>✓ Posições de %n ícones embaralhadas.</numerusform>
        </translation>
    </message>
    <message>
        <source>ℹ The desktop was found again after a restart of the shell.</source>
        <translation>ℹ A área de trabalho foi encontrada novamente após uma reinicialização do shell.</translation>
    </message>
    <message>
        <source>✗ Error reading the desktop: %1</source>
        <translation>✗ Erro ao ler a área de trabalho: %1</translation>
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
        <translation>Nenhuma visualização disponível</translation>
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
        <translation>Forçando a atualização da área de trabalho...</translation>
    </message>
    <message>
        <source>Desktop refresh signal sent successfully.</source>
        <translation>Sinal de atualização da área de trabalho enviado com sucesso.</translation>
    </message>
    <message>
        <source>Warning: Failed to send desktop refresh signals: %1</source>
        <translation>Aviso: falha ao enviar os sinais de atualização da área de trabalho: %1</translation>
    </message>
    <message>
        <source>Performing mandatory quick backup before scrambling...</source>
        <translation>Fazendo o backup rápido obrigatório antes de embaralhar...</translation>
    </message>
    <message>
        <source>  [Pre-Scramble Backup] %1</source>
        <translation>  [Backup antes do embaralhamento] %1</translation>
    </message>
    <message>
        <source>Backup before Scramble</source>
        <translation>Backup antes de embaralhar</translation>
    </message>
    <message>
        <source>✗ Pre-scramble backup failed. Aborting scramble operation.</source>
        <translation>✗ Falha no backup antes do embaralhamento. Embaralhamento cancelado.</translation>
    </message>
    <message>
        <source>Pre-scramble backup completed successfully. Starting scramble...</source>
        <translation>Backup antes do embaralhamento concluído com sucesso. Iniciando o embaralhamento...</translation>
    </message>
</context>
<context>
    <name>LayoutLock</name>
    <message numerus="yes">
        <source>🔒 Layout lock put back %n icon(s): %1</source>
        <translation>
            <numerusform>🔒 O bloqueio do layout devolveu %n ícone ao lugar: %1</numerusform>
            <numerusform>🔒 O bloqueio do layout devolveu %n ícones ao lugar: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Placed %n new icon(s) in the first free cell: %1</source>
        <translation>
            <numerusform>%n novo ícone colocado na primeira célula livre: %1</numerusform>
            <numerusform>%n novos ícones colocados na primeira célula livre: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Failed to start application:
%1</source>
        <translation>Falha ao iniciar o aplicativo:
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
        <translation>Aplicativo iniciado minimizado na área de notificação.</translation>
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
        <translation>Intervalo de ocultação automática definido como %1.</translation>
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
        <translation>Ocultar os ícones da área de trabalho após:</translation>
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
        <translation>Os ícones da área de trabalho estão ocultos</translation>
    </message>
    <message>
        <source>Auto-Hide in %1</source>
        <translation>Ocultação automática em %1</translation>
    </message>
    <message>
        <source>⏱ Auto-Hide in %1</source>
        <translation>⏱ Ocultação automática em %1</translation>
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
        <translation>Os ícones da área de trabalho serão ocultados em %1.</translation>
    </message>
    <message>
        <source>Auto-Hide: creating backup before hiding icons...</source>
        <translation>Ocultação automática: criando backup antes de ocultar os ícones...</translation>
    </message>
    <message>
        <source>Auto-Hide Backup</source>
        <translation>Backup da ocultação automática</translation>
    </message>
    <message>
        <source>Auto-Hide: hiding desktop icons now.</source>
        <translation>Ocultação automática: ocultando os ícones da área de trabalho agora.</translation>
    </message>
    <message>
        <source>Quick Save current layout</source>
        <translation>Salvamento rápido do layout atual</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Show/Hide Desktop Icons</source>
        <translation>Mostrar/ocultar ícones da área de trabalho</translation>
    </message>
    <message>
        <source>Open Settings menu</source>
        <translation>Abrir o menu Configurações</translation>
    </message>
    <message>
        <source>Open Online User Manual</source>
        <translation>Abrir o manual do usuário online</translation>
    </message>
    <message>
        <source>Exit Application</source>
        <translation>Sair do aplicativo</translation>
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
        <translation>Dica: passe o mouse sobre os botões para ver outros atalhos nas dicas de ferramenta.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>A simple yet powerful tool to save and restore Windows desktop icon positions.</source>
        <translation>Uma ferramenta simples, mas poderosa, para salvar e restaurar as posições dos ícones da área de trabalho do Windows.</translation>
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
        <translation>Salvamento rápido</translation>
    </message>
    <message>
        <source>Quick Save (Tray)</source>
        <translation>Salvamento rápido (área de notificação)</translation>
    </message>
    <message>
        <source>Restore Latest</source>
        <translation>Restaurar o mais recente</translation>
    </message>
    <message>
        <source>Show Desktop Icons</source>
        <translation>Mostrar ícones da área de trabalho</translation>
    </message>
    <message>
        <source>Hide Desktop Icons</source>
        <translation>Ocultar ícones da área de trabalho</translation>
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
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>Scramble Desktop Icons (Random)</source>
        <translation>Embaralhar ícones da área de trabalho (aleatório)</translation>
    </message>
    <message>
        <source>Randomizes the position of all desktop icons after creating a mandatory backup.</source>
        <translation>Posiciona aleatoriamente todos os ícones da área de trabalho após criar um backup obrigatório.</translation>
    </message>
    <message>
        <source>👁️ Desktop Icons Visibility</source>
        <translation>👁️ Visibilidade dos ícones da área de trabalho</translation>
    </message>
    <message>
        <source>Toggle visibility of all desktop icons (Ctrl+H)</source>
        <translation>Mostrar ou ocultar todos os ícones da área de trabalho (Ctrl+H)</translation>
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
        <translation>Remover todos os backups...</translation>
    </message>
    <message>
        <source>📤 Export Backups...</source>
        <translation>📤 Exportar backups...</translation>
    </message>
    <message>
        <source>Export backups to a folder or ZIP archive</source>
        <translation>Exportar backups para uma pasta ou um arquivo ZIP</translation>
    </message>
    <message>
        <source>📥 Import Backups...</source>
        <translation>📥 Importar backups...</translation>
    </message>
    <message>
        <source>Import backup files (.json) or a ZIP archive</source>
        <translation>Importar arquivos de backup (.json) ou um arquivo ZIP</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Configurações</translation>
    </message>
    <message>
        <source>Auto-Save on Exit</source>
        <translation>Salvar automaticamente ao sair</translation>
    </message>
    <message>
        <source>Auto-Restore on Startup</source>
        <translation>Restaurar automaticamente ao iniciar</translation>
    </message>
    <message>
        <source>Check for Updates on Startup</source>
        <translation>Verificar atualizações ao iniciar</translation>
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
        <translation>🗑️ Limite de limpeza automática de backups</translation>
    </message>
    <message>
        <source>Disabled (Keep All)</source>
        <translation>Desativado (manter todos)</translation>
    </message>
    <message>
        <source>Keep Last 5</source>
        <translation>Manter os últimos 5</translation>
    </message>
    <message>
        <source>Keep Last 10</source>
        <translation>Manter os últimos 10</translation>
    </message>
    <message>
        <source>Keep Last 25</source>
        <translation>Manter os últimos 25</translation>
    </message>
    <message>
        <source>Keep Last 50</source>
        <translation>Manter os últimos 50</translation>
    </message>
    <message>
        <source>⏱️ Auto-Hide Desktop Icons</source>
        <translation>⏱️ Ocultação automática dos ícones da área de trabalho</translation>
    </message>
    <message>
        <source>Enable Auto-Hide Timer</source>
        <translation>Ativar temporizador de ocultação automática</translation>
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
        <translation>Backup antes da ocultação automática</translation>
    </message>
    <message>
        <source>Notify Before Hiding (1 min / 10 s)</source>
        <translation>Avisar antes de ocultar (1 min / 10 s)</translation>
    </message>
    <message>
        <source>🎨 Theme</source>
        <translation>🎨 Tema</translation>
    </message>
    <message>
        <source>Use System Setting</source>
        <translation>Usar configuração do sistema</translation>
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
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>Online User Manual</source>
        <translation>Manual do usuário online</translation>
    </message>
    <message>
        <source>Statistics Dashboard</source>
        <translation>Painel de estatísticas</translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation>Verificar atualizações...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>Support on Ko-fi...</source>
        <translation>Apoiar no Ko-fi...</translation>
    </message>
    <message>
        <source>Open Settings Menu</source>
        <translation>Abrir o menu Configurações</translation>
    </message>
    <message>
        <source>Disable Auto-Hide</source>
        <translation>Desativar ocultação automática</translation>
    </message>
    <message>
        <source>Save Tag:</source>
        <translation>Etiqueta:</translation>
    </message>
    <message>
        <source>Optional: Enter a descriptive tag/description...</source>
        <translation>Opcional: digite uma etiqueta/descrição...</translation>
    </message>
    <message>
        <source>Select a profile to auto-fill the tag field</source>
        <translation>Selecione um perfil para preencher automaticamente o campo de etiqueta</translation>
    </message>
    <message>
        <source>💾 SAVE QUICK BACKUP</source>
        <translation>💾 SALVAR BACKUP RÁPIDO</translation>
    </message>
    <message>
        <source>Save current desktop icon positions to a new file, using the tag above.

Shortcut: Ctrl+S</source>
        <translation>Salva as posições atuais dos ícones da área de trabalho em um novo arquivo, usando a etiqueta acima.

Atalho: Ctrl+S</translation>
    </message>
    <message>
        <source>↺ RESTORE LATEST</source>
        <translation>↺ RESTAURAR O MAIS RECENTE</translation>
    </message>
    <message>
        <source>Restore icon positions from the LATEST backup file found.</source>
        <translation>Restaura as posições dos ícones a partir do arquivo de backup MAIS RECENTE encontrado.</translation>
    </message>
    <message>
        <source>Opens a window to select a specific backup file to restore or delete.

Shortcut: Ctrl+M</source>
        <translation>Abre uma janela para selecionar um arquivo de backup específico para restaurar ou excluir.

Atalho: Ctrl+M</translation>
    </message>
    <message>
        <source>👁️ SHOW/HIDE ICONS</source>
        <translation>👁️ MOSTRAR/OCULTAR ÍCONES</translation>
    </message>
    <message>
        <source>Show or hide all desktop icons.

Shortcut: Ctrl+H</source>
        <translation>Mostra ou oculta todos os ícones da área de trabalho.

Atalho: Ctrl+H</translation>
    </message>
    <message>
        <source>Activity Log:</source>
        <translation>Log de atividades:</translation>
    </message>
    <message>
        <source>Current Resolution: %1</source>
        <translation>Resolução atual: %1</translation>
    </message>
    <message>
        <source>Clear Log</source>
        <translation>Limpar log</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Quick Backup (Shortcut)</source>
        <translation>Backup rápido (atalho)</translation>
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
        <translation>Notebook</translation>
    </message>
    <message>
        <source>Docked / External Monitor</source>
        <translation>Dock / Monitor externo</translation>
    </message>
    <message>
        <source>Clean Desktop</source>
        <translation>Área de trabalho limpa</translation>
    </message>
    <message>
        <source>Pre-Update</source>
        <translation>Antes da atualização</translation>
    </message>
    <message>
        <source>Pre-Reboot</source>
        <translation>Antes de reiniciar</translation>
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
        <translation>Atualizando a visibilidade dos ícones da área de trabalho...</translation>
    </message>
    <message>
        <source>Desktop icon visibility updated.</source>
        <translation>Visibilidade dos ícones da área de trabalho atualizada.</translation>
    </message>
    <message>
        <source>✗ Failed to show/hide desktop icons.</source>
        <translation>✗ Falha ao mostrar/ocultar os ícones da área de trabalho.</translation>
    </message>
    <message>
        <source>Attempting to show desktop icons...</source>
        <translation>Tentando mostrar os ícones da área de trabalho...</translation>
    </message>
    <message>
        <source>Desktop icons are now visible.</source>
        <translation>Os ícones da área de trabalho agora estão visíveis.</translation>
    </message>
    <message>
        <source>✗ Failed to show desktop icons.</source>
        <translation>✗ Falha ao mostrar os ícones da área de trabalho.</translation>
    </message>
    <message>
        <source>Attempting to hide desktop icons...</source>
        <translation>Tentando ocultar os ícones da área de trabalho...</translation>
    </message>
    <message>
        <source>Desktop icons are now hidden.</source>
        <translation>Os ícones da área de trabalho agora estão ocultos.</translation>
    </message>
    <message>
        <source>✗ Failed to hide desktop icons.</source>
        <translation>✗ Falha ao ocultar os ícones da área de trabalho.</translation>
    </message>
    <message>
        <source>Backup list updated (item deleted).</source>
        <translation>Lista de backups atualizada (item excluído).</translation>
    </message>
    <message>
        <source>Backup list updated.</source>
        <translation>Lista de backups atualizada.</translation>
    </message>
    <message>
        <source>Backup list updated (imported).</source>
        <translation>Lista de backups atualizada (importação).</translation>
    </message>
    <message>
        <source>Opening online user manual in browser...</source>
        <translation>Abrindo o manual do usuário online no navegador...</translation>
    </message>
    <message>
        <source>✗ Failed to open manual URL</source>
        <translation>✗ Falha ao abrir a URL do manual</translation>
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

Acesse manualmente:
%1</translation>
    </message>
    <message>
        <source>A new version is available! (%1)</source>
        <translation>Uma nova versão está disponível! (%1)</translation>
    </message>
    <message>
        <source>🔔 A new version is available: %1 (current: %2)</source>
        <translation>🔔 Uma nova versão está disponível: %1 (atual: %2)</translation>
    </message>
    <message numerus="yes">
        <source>Automatic cleanup limit set to: %n backup(s) (0 = Disabled).</source>
        <translation>
            <numerusform>Limite de limpeza automática definido como: %n backup (0 = desativado).</numerusform>
            <numerusform>Limite de limpeza automática definido como: %n backups (0 = desativado).</numerusform>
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
        <translation>Aplicativo minimizado na área de notificação. Clique ou clique duas vezes para restaurar.</translation>
    </message>
    <message>
        <source>Auto-Save skipped: a Quick Save was performed less than %1 seconds ago.</source>
        <translation>Salvamento automático ignorado: um salvamento rápido foi feito há menos de %1 segundos.</translation>
    </message>
    <message>
        <source>Auto-Save on Exit enabled. Performing silent backup...</source>
        <translation>Salvamento automático ao sair ativado. Fazendo backup silencioso...</translation>
    </message>
    <message>
        <source>Auto-Save icon layout…</source>
        <translation>Salvando automaticamente o layout dos ícones…</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Aguarde</translation>
    </message>
    <message>
        <source>Auto-Save Log</source>
        <translation>Log do salvamento automático</translation>
    </message>
    <message>
        <source>Quick Backup</source>
        <translation>Backup rápido</translation>
    </message>
    <message>
        <source>Starting new timestamped backup...</source>
        <translation>Iniciando novo backup com data e hora...</translation>
    </message>
    <message>
        <source>  (Tag: %1)</source>
        <translation>  (Etiqueta: %1)</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Salvando...</translation>
    </message>
    <message>
        <source>No backup files found to restore!</source>
        <translation>Nenhum arquivo de backup encontrado para restaurar!</translation>
    </message>
    <message>
        <source>✗ Restore failed: No backup files found.</source>
        <translation>✗ Falha na restauração: nenhum arquivo de backup encontrado.</translation>
    </message>
    <message>
        <source>⚠ Restore of &apos;%1&apos; not started: another operation is still running.</source>
        <translation>⚠ Restauração de &apos;%1&apos; não iniciada: outra operação ainda está em andamento.</translation>
    </message>
    <message>
        <source>Starting restore from backup &apos;%1&apos;...</source>
        <translation>Iniciando a restauração a partir do backup &apos;%1&apos;...</translation>
    </message>
    <message>
        <source>Restoring...</source>
        <translation>Restaurando...</translation>
    </message>
    <message>
        <source>Confirm Scramble</source>
        <translation>Confirmar embaralhamento</translation>
    </message>
    <message>
        <source>Are you sure you want to randomize the positions of ALL desktop icons?

**A mandatory backup will be created first**.

Do you want to proceed?</source>
        <translation>Tem certeza de que deseja posicionar aleatoriamente TODOS os ícones da área de trabalho?

**Um backup obrigatório será criado primeiro**.

Deseja continuar?</translation>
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
        <translation>Iniciando o embaralhamento dos ícones da área de trabalho (posições aleatórias)...</translation>
    </message>
    <message>
        <source>Scrambling icons...</source>
        <translation>Embaralhando ícones...</translation>
    </message>
    <message>
        <source>Operation completed successfully</source>
        <translation>Operação concluída com sucesso</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Sucesso</translation>
    </message>
    <message>
        <source>Operation completed successfully! (%1)</source>
        <translation>Operação concluída com sucesso! (%1)</translation>
    </message>
    <message>
        <source>%1 successful!</source>
        <translation>%1 concluído com sucesso!</translation>
    </message>
    <message>
        <source>Operation failed</source>
        <translation>Falha na operação</translation>
    </message>
    <message>
        <source>Operation failed (%1). Check the log for details.</source>
        <translation>Falha na operação (%1). Consulte o log para ver os detalhes.</translation>
    </message>
    <message>
        <source>⚠ Warning: Display metadata missing or incomplete.</source>
        <translation>⚠ Aviso: metadados de exibição ausentes ou incompletos.</translation>
    </message>
    <message numerus="yes">
        <source>⚠ Warning: Saved (%n monitor(s)) vs Current (%1 monitor(s)).</source>
        <translation>
            <numerusform>⚠ Aviso: salvo (%n monitor) x atual (%1 monitor(es)).</numerusform>
            <numerusform>⚠ Aviso: salvo (%n monitores) x atual (%1 monitor(es)).</numerusform>
        </translation>
    </message>
    <message>
        <source>Monitor Mismatch Warning</source>
        <translation>Aviso: monitores diferentes</translation>
    </message>
    <message>
        <source>The layout was saved with %1 monitor(s), but you currently have %2 monitor(s) connected.

Icon positions have been restored, but they may be inaccurate.</source>
        <translation>O layout foi salvo com %1 monitor(es), mas atualmente há %2 monitor(es) conectado(s).

As posições dos ícones foram restauradas, mas podem estar imprecisas.</translation>
    </message>
    <message>
        <source>⚠ Warning: Screen resolutions do not match the saved layout.</source>
        <translation>⚠ Aviso: as resoluções de tela não correspondem ao layout salvo.</translation>
    </message>
    <message>
        <source>Resolution Mismatch Warning</source>
        <translation>Aviso: resolução diferente</translation>
    </message>
    <message>
        <source>The screen resolutions for one or more monitors do not match the saved layout.

Icon positions have been restored, but they may be inaccurate.</source>
        <translation>As resoluções de tela de um ou mais monitores não correspondem ao layout salvo.

As posições dos ícones foram restauradas, mas podem estar imprecisas.</translation>
    </message>
    <message>
        <source>No backup files found to delete.</source>
        <translation>Nenhum arquivo de backup encontrado para excluir.</translation>
    </message>
    <message>
        <source>No Backups Found</source>
        <translation>Nenhum backup encontrado</translation>
    </message>
    <message>
        <source>There are no backup files to delete.</source>
        <translation>Não há arquivos de backup para excluir.</translation>
    </message>
    <message>
        <source>WARNING: Delete All Backups</source>
        <translation>AVISO: excluir todos os backups</translation>
    </message>
    <message>
        <source>Are you absolutely sure you want to permanently delete all desktop icon backup files?

This action cannot be undone!</source>
        <translation>Tem certeza absoluta de que deseja excluir permanentemente todos os arquivos de backup dos ícones da área de trabalho?

Esta ação não pode ser desfeita!</translation>
    </message>
    <message>
        <source>Starting deletion of all backup files...</source>
        <translation>Iniciando a exclusão de todos os arquivos de backup...</translation>
    </message>
    <message>
        <source>All backup files have been successfully deleted.</source>
        <translation>Todos os arquivos de backup foram excluídos com sucesso.</translation>
    </message>
    <message>
        <source>Some files could not be deleted. Check the Activity Log for details.</source>
        <translation>Alguns arquivos não puderam ser excluídos. Consulte o log de atividades para ver os detalhes.</translation>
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
        <translation>Confirmar restauração — Visualização ao vivo</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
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
        <translation>Data e hora</translation>
    </message>
    <message>
        <source>will move</source>
        <translation>será movido</translation>
    </message>
    <message>
        <source>already in place</source>
        <translation>já no lugar</translation>
    </message>
    <message>
        <source>not on desktop</source>
        <translation>fora da área de trabalho</translation>
    </message>
    <message>
        <source>Layout Preview (saved positions vs current):</source>
        <translation>Visualização do layout (posições salvas x atuais):</translation>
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
        <translation>💻 Restaurar layout ao mudar de tela</translation>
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
        <translation>Iniciar automaticamente ao fazer login</translation>
    </message>
    <message>
        <source>✓ Tavrino will start in the tray at login (%1).</source>
        <translation>✓ O Tavrino será iniciado na área de notificação ao fazer login (%1).</translation>
    </message>
    <message>
        <source>✓ Tavrino will no longer start at login.</source>
        <translation>✓ O Tavrino não será mais iniciado ao fazer login.</translation>
    </message>
    <message>
        <source>✗ Could not change the autostart entry %1: %2</source>
        <translation>✗ Não foi possível alterar a entrada de inicialização automática %1: %2</translation>
    </message>
    <message>
        <source>Autostart Error</source>
        <translation>Erro de inicialização automática</translation>
    </message>
    <message numerus="yes">
        <source>%n backup file(s) will be deleted.</source>
        <translation>
            <numerusform>%n arquivo de backup será excluído.</numerusform>
            <numerusform>%n arquivos de backup serão excluídos.</numerusform>
        </translation>
    </message>
    <message>
        <source>A simple yet powerful tool to save and restore desktop icon positions, here on %1.</source>
        <translation>Uma ferramenta simples, mas poderosa, para salvar e restaurar as posições dos ícones da área de trabalho, aqui no %1.</translation>
    </message>
    <message>
        <source>🔒 Layout locked: icons that something else moves are put back.</source>
        <translation>🔒 Layout bloqueado: ícones movidos por outra coisa voltam ao lugar.</translation>
    </message>
    <message>
        <source>Layout unlocked: icons stay where they are moved.</source>
        <translation>Layout desbloqueado: os ícones ficam onde forem movidos.</translation>
    </message>
    <message>
        <source>🔒 Lock Layout</source>
        <translation>🔒 Bloquear layout</translation>
    </message>
    <message>
        <source>Place New Icons</source>
        <translation>Posicionar novos ícones</translation>
    </message>
    <message>
        <source>Where the Desktop Puts Them</source>
        <translation>Onde a área de trabalho os colocar</translation>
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
        <translation>Uma parte do programa está faltando: %1</translation>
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
        <translation>Carregando…</translation>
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
        <translation>Total de backups</translation>
    </message>
    <message>
        <source>Restores</source>
        <translation>Restaurações</translation>
    </message>
    <message>
        <source>Saves</source>
        <translation>Salvamentos</translation>
    </message>
    <message>
        <source>Disk usage</source>
        <translation>Uso de disco</translation>
    </message>
    <message>
        <source>Avg icons</source>
        <translation>Média de ícones</translation>
    </message>
    <message>
        <source>Backups per month</source>
        <translation>Backups por mês</translation>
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
        <translation>Dados insuficientes (são necessários 2 ou mais backups)</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Atividade</translation>
    </message>
    <message>
        <source>First backup</source>
        <translation>Primeiro backup</translation>
    </message>
    <message>
        <source>Last backup</source>
        <translation>Último backup</translation>
    </message>
    <message>
        <source>Scrambles</source>
        <translation>Embaralhamentos</translation>
    </message>
    <message>
        <source>Most used tag</source>
        <translation>Etiqueta mais usada</translation>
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
        <translation>O arquivo de versão é maior que %1 KiB.</translation>
    </message>
    <message>
        <source>The check was cancelled.</source>
        <translation>A verificação foi cancelada.</translation>
    </message>
    <message>
        <source>The server answered with status %1 %2.</source>
        <translation>O servidor respondeu com o status %1 %2.</translation>
    </message>
    <message numerus="yes">
        <source>No answer from the server within %n second(s).</source>
        <translation>
            <numerusform>Sem resposta do servidor em %n segundo.</numerusform>
            <numerusform>Sem resposta do servidor em %n segundos.</numerusform>
        </translation>
    </message>
    <message>
        <source>The version file is not UTF-8 text.</source>
        <translation>O arquivo de versão não é texto UTF-8.</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Verificar atualizações</translation>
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
        <translation>Verificando...</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>Baixar atualização</translation>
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
        <translation>Não foi possível interpretar os números de versão.</translation>
    </message>
    <message>
        <source>A new version is available!</source>
        <translation>Uma nova versão está disponível!</translation>
    </message>
    <message>
        <source>You are using the latest version.</source>
        <translation>Você está usando a versão mais recente.</translation>
    </message>
    <message>
        <source>You are using a pre-release version.</source>
        <translation>Você está usando uma versão de pré-lançamento.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecida</translation>
    </message>
    <message>
        <source>Could not check for updates:</source>
        <translation>Não foi possível verificar atualizações:</translation>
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
        <translation>↕ será movido</translation>
    </message>
    <message>
        <source>⚠ not on desktop</source>
        <translation>⚠ fora da área de trabalho</translation>
    </message>
    <message>
        <source>No Preview Available</source>
        <translation>Nenhuma visualização disponível</translation>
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
        <translation>Será movido  (laranja = atual,  vermelho = destino)</translation>
    </message>
    <message>
        <source>In backup, not on desktop</source>
        <translation>No backup, fora da área de trabalho</translation>
    </message>
</context>
<context>
    <name>_PickBackupDialog</name>
    <message>
        <source>Pick Backup to Compare Against</source>
        <translation>Escolher backup para comparar</translation>
    </message>
    <message>
        <source>Select the second backup file:</source>
        <translation>Selecione o segundo arquivo de backup:</translation>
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
