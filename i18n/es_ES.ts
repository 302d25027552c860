<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>BackupComparator</name>
    <message>
        <source>=== COMPARISON RESULTS ===</source>
        <translation>=== RESULTADOS DE LA COMPARACIÓN ===</translation>
    </message>
    <message numerus="yes">
        <source>Icon(s) Added: %n</source>
        <translation>
            <numerusform>Icono añadido: %n</numerusform>
            <numerusform>Iconos añadidos: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Icon(s) Removed: %n</source>
        <translation>
            <numerusform>Icono eliminado: %n</numerusform>
            <numerusform>Iconos eliminados: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Icon(s) Moved: %n</source>
        <translation>
            <numerusform>Icono movido: %n</numerusform>
            <numerusform>Iconos movidos: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Icon(s) Unchanged: %n</source>
        <translation>
            <numerusform>Icono sin cambios: %n</numerusform>
            <numerusform>Iconos sin cambios: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>--- ADDED ICONS ---</source>
        <translation>--- ICONOS AÑADIDOS ---</translation>
    </message>
    <message>
        <source>--- REMOVED ICONS ---</source>
        <translation>--- ICONOS ELIMINADOS ---</translation>
    </message>
    <message>
        <source>--- MOVED ICONS ---</source>
        <translation>--- ICONOS MOVIDOS ---</translation>
    </message>
    <message>
        <source>✓ No differences - backups are identical!</source>
        <translation>✓ Sin diferencias - ¡las copias de seguridad son idénticas!</translation>
    </message>
</context>
<context>
    <name>BackupManagerWindow</name>
    <message>
        <source>the file is larger than the limit of %1 MiB</source>
        <translation>el archivo supera el límite de %1 MiB</translation>
    </message>
    <message>
        <source>none of the backups exists any more</source>
        <translation>ya no existe ninguna de las copias de seguridad</translation>
    </message>
    <message>
        <source>%1: not a valid backup file (missing &apos;icons&apos; dictionary)</source>
        <translation>%1: no es un archivo de copia de seguridad válido (falta el diccionario &apos;icons&apos;)</translation>
    </message>
    <message>
        <source>%1: not a backup file name (resolution_YYYYMMDD_HHMMSS.json)</source>
        <translation>%1: no es un nombre de archivo de copia de seguridad (resolution_YYYYMMDD_HHMMSS.json)</translation>
    </message>
    <message>
        <source>Invalid ZIP file %1: %2</source>
        <translation>Archivo ZIP no válido %1: %2</translation>
    </message>
    <message>
        <source>No .json files found in: %1</source>
        <translation>No se encontraron archivos .json en: %1</translation>
    </message>
    <message>
        <source>the backup is not a JSON object</source>
        <translation>la copia de seguridad no es un objeto JSON</translation>
    </message>
    <message>
        <source>Select a backup to see details.</source>
        <translation>Seleccione una copia de seguridad para ver los detalles.</translation>
    </message>
    <message>
        <source>Select, Restore, or Delete Backup</source>
        <translation>Seleccionar, restaurar o eliminar copia de seguridad</translation>
    </message>
    <message>
        <source>Select a backup to restore or right-click for options.</source>
        <translation>Seleccione una copia de seguridad para restaurarla o haga clic con el botón derecho para ver más opciones.</translation>
    </message>
    <message>
        <source>Search by tag, resolution, or date...</source>
        <translation>Buscar por etiqueta, resolución o fecha...</translation>
    </message>
    <message>
        <source>Layout Preview (saved positions vs current):</source>
        <translation>Vista previa de la distribución (posiciones guardadas frente a actuales):</translation>
    </message>
    <message>
        <source>Restore Selected Layout</source>
        <translation>Restaurar la distribución seleccionada</translation>
    </message>
    <message>
        <source>📊 Compare Two Selected...</source>
        <translation>📊 Comparar las dos seleccionadas...</translation>
    </message>
    <message>
        <source>📤 Export Backups...</source>
        <translation>📤 Exportar copias de seguridad...</translation>
    </message>
    <message>
        <source>Export selected or all backups to a folder or ZIP archive</source>
        <translation>Exportar las copias de seguridad seleccionadas o todas a una carpeta o un archivo ZIP</translation>
    </message>
    <message>
        <source>📥 Import Backups...</source>
        <translation>📥 Importar copias de seguridad...</translation>
    </message>
    <message>
        <source>Import backup files (.json) or a ZIP archive from another installation</source>
        <translation>Importar archivos de copia de seguridad (.json) o un archivo ZIP de otra instalación</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Tag / Description</source>
        <translation>Etiqueta / Descripción</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Iconos</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Double-click to edit the tag/description</source>
        <translation>Haga doble clic para editar la etiqueta/descripción</translation>
    </message>
    <message>
        <source>No backups found.</source>
        <translation>No se encontraron copias de seguridad.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>🔄 Restore Selected</source>
        <translation>🔄 Restaurar la seleccionada</translation>
    </message>
    <message>
        <source>📊 Compare with Latest</source>
        <translation>📊 Comparar con la más reciente</translation>
    </message>
    <message>
        <source>🗑️ Delete Selected</source>
        <translation>🗑️ Eliminar la seleccionada</translation>
    </message>
    <message>
        <source>Failed to load backup file:
%1</source>
        <translation>No se pudo cargar el archivo de copia de seguridad:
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
        <translation>Restaurar las posiciones de los iconos desde el archivo de copia de seguridad seleccionado:

Archivo: %1
Resolución: %2
Iconos: %3
Etiqueta: %4
Fecha y hora: %5

¿Seguro que desea continuar?</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Confirm Restore</source>
        <translation>Confirmar restauración</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Confirm Delete</source>
        <translation>Confirmar eliminación</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this backup?

%1</source>
        <translation>¿Seguro que desea eliminar esta copia de seguridad?

%1</translation>
    </message>
    <message>
        <source>Failed to delete backup file.</source>
        <translation>No se pudo eliminar el archivo de copia de seguridad.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Operación correcta</translation>
    </message>
    <message>
        <source>Backup deleted successfully.</source>
        <translation>La copia de seguridad se eliminó correctamente.</translation>
    </message>
    <message>
        <source>Failed to save tag: %1</source>
        <translation>No se pudo guardar la etiqueta: %1</translation>
    </message>
    <message>
        <source>No Selection</source>
        <translation>Sin selección</translation>
    </message>
    <message>
        <source>Please select a backup to compare.</source>
        <translation>Seleccione una copia de seguridad para comparar.</translation>
    </message>
    <message>
        <source>No latest backup found</source>
        <translation>No se encontró ninguna copia de seguridad reciente</translation>
    </message>
    <message>
        <source>Same Backup</source>
        <translation>Misma copia de seguridad</translation>
    </message>
    <message>
        <source>You selected the latest backup. Nothing to compare.</source>
        <translation>Ha seleccionado la copia de seguridad más reciente. No hay nada que comparar.</translation>
    </message>
    <message>
        <source>Please select a backup first.</source>
        <translation>Seleccione primero una copia de seguridad.</translation>
    </message>
    <message>
        <source>Not Enough Backups</source>
        <translation>No hay suficientes copias de seguridad</translation>
    </message>
    <message>
        <source>There is only one backup. Nothing to compare against.</source>
        <translation>Solo hay una copia de seguridad. No hay nada con qué comparar.</translation>
    </message>
    <message>
        <source>Failed to compare backups</source>
        <translation>No se pudieron comparar las copias de seguridad</translation>
    </message>
    <message>
        <source>latest</source>
        <translation>más reciente</translation>
    </message>
    <message>
        <source>No Backups</source>
        <translation>No hay copias de seguridad</translation>
    </message>
    <message>
        <source>There are no backup files to export.</source>
        <translation>No hay archivos de copia de seguridad para exportar.</translation>
    </message>
    <message>
        <source>All backups (%1 files)</source>
        <translation>Todas las copias de seguridad (%1 archivos)</translation>
    </message>
    <message>
        <source>Selected backup only (%1)</source>
        <translation>Solo la copia de seguridad seleccionada (%1)</translation>
    </message>
    <message>
        <source>Export Backups</source>
        <translation>Exportar copias de seguridad</translation>
    </message>
    <message>
        <source>What do you want to export?</source>
        <translation>¿Qué desea exportar?</translation>
    </message>
    <message>
        <source>ZIP archive (.zip)</source>
        <translation>Archivo ZIP (.zip)</translation>
    </message>
    <message>
        <source>Folder (copy .json files)</source>
        <translation>Carpeta (copiar archivos .json)</translation>
    </message>
    <message>
        <source>Export Format</source>
        <translation>Formato de exportación</translation>
    </message>
    <message>
        <source>Choose export format:</source>
        <translation>Elija el formato de exportación:</translation>
    </message>
    <message>
        <source>Save ZIP Archive</source>
        <translation>Guardar archivo ZIP</translation>
    </message>
    <message>
        <source>ZIP Archives (*.zip)</source>
        <translation>Archivos ZIP (*.zip)</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Error de exportación</translation>
    </message>
    <message>
        <source>Could not create ZIP archive:
%1</source>
        <translation>No se pudo crear el archivo ZIP:
%1</translation>
    </message>
    <message>
        <source>Export Successful</source>
        <translation>Exportación correcta</translation>
    </message>
    <message>
        <source>Exported %1 backup(s) to:
%2</source>
        <translation>Se exportaron %1 copia(s) de seguridad a:
%2</translation>
    </message>
    <message>
        <source>Select Destination Folder</source>
        <translation>Seleccionar carpeta de destino</translation>
    </message>
    <message>
        <source>Export Partial</source>
        <translation>Exportación parcial</translation>
    </message>
    <message>
        <source>Exported %1 file(s). Errors:
%2</source>
        <translation>Se exportaron %1 archivo(s). Errores:
%2</translation>
    </message>
    <message>
        <source>Import Backups</source>
        <translation>Importar copias de seguridad</translation>
    </message>
    <message>
        <source>Backup files (*.json *.zip)</source>
        <translation>Archivos de copia de seguridad (*.json *.zip)</translation>
    </message>
    <message>
        <source>Import complete.

✓ Imported: %1
⏭ Skipped (already exist): %2</source>
        <translation>Importación completada.

✓ Importadas: %1
⏭ Omitidas (ya existen): %2</translation>
    </message>
    <message>
        <source>Import Successful</source>
        <translation>Importación correcta</translation>
    </message>
    <message>
        <source>Errors:
%1</source>
        <translation>Errores:
%1</translation>
    </message>
    <message>
        <source>Import Results</source>
        <translation>Resultados de la importación</translation>
    </message>
    <message>
        <source>Comparison Results</source>
        <translation>Resultados de la comparación</translation>
    </message>
    <message>
        <source>Comparing Backups:</source>
        <translation>Comparando copias de seguridad:</translation>
    </message>
    <message>
        <source>✓ Close</source>
        <translation>✓ Cerrar</translation>
    </message>
    <message numerus="yes">
        <source>%n icon(s) will be moved</source>
        <translation>
            <numerusform>Se moverá %n icono</numerusform>
            <numerusform>Se moverán %n iconos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n icon(s) already in place</source>
        <translation>
            <numerusform>%n icono ya en su sitio</numerusform>
            <numerusform>%n iconos ya en su sitio</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n icon(s) not on desktop</source>
        <translation>
            <numerusform>%n icono no está en el escritorio</numerusform>
            <numerusform>%n iconos no están en el escritorio</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BackupReader</name>
    <message>
        <source>No such file or directory</source>
        <translation>No existe el archivo o directorio</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>the file is larger than the limit of %1 MiB</source>
        <translation>el archivo supera el límite de %1 MiB</translation>
    </message>
    <message>
        <source>the text is UTF-16 or UTF-32; a backup must be UTF-8</source>
        <translation>el texto está en UTF-16 o UTF-32; una copia de seguridad debe estar en UTF-8</translation>
    </message>
</context>
<context>
    <name>CLI</name>
    <message>
        <source>Perform a backup</source>
        <translation>Realizar una copia de seguridad</translation>
    </message>
    <message>
        <source>Restore a specific backup or latest</source>
        <translation>Restaurar una copia de seguridad concreta o la más reciente</translation>
    </message>
    <message>
        <source>Run without showing the GUI</source>
        <translation>Ejecutar sin mostrar la interfaz gráfica</translation>
    </message>
    <message>
        <source>[SILENT]</source>
        <translation>[SILENCIOSO]</translation>
    </message>
    <message>
        <source>Starting silent backup...</source>
        <translation>Iniciando copia de seguridad silenciosa...</translation>
    </message>
    <message>
        <source>Silent CLI Backup</source>
        <translation>Copia de seguridad silenciosa (CLI)</translation>
    </message>
    <message>
        <source>Error: No backup files found for latest restore.</source>
        <translation>Error: no se encontraron archivos de copia de seguridad para restaurar la más reciente.</translation>
    </message>
    <message>
        <source>Starting silent restore from: %1</source>
        <translation>Iniciando restauración silenciosa desde: %1</translation>
    </message>
    <message>
        <source>Settings and log: %1</source>
        <translation>Configuración y registro: %1</translation>
    </message>
    <message>
        <source>Backups: %1</source>
        <translation>Copias de seguridad: %1</translation>
    </message>
    <message>
        <source>Start with the window hidden in the system tray</source>
        <translation>Iniciar con la ventana oculta en el área de notificación</translation>
    </message>
    <message>
        <source>With --backup: the backup&apos;s description</source>
        <translation>Con --backup: descripción de la copia de seguridad</translation>
    </message>
    <message>
        <source>Restore the newest backup whose description is TAG</source>
        <translation>Restaurar la copia de seguridad más reciente cuya descripción sea TAG</translation>
    </message>
    <message>
        <source>With a restore: print what it would do and change nothing</source>
        <translation>Con una restauración: mostrar lo que se haría sin cambiar nada</translation>
    </message>
    <message>
        <source>List the backups, newest first: file, description, resolution, icons</source>
        <translation>Listar las copias de seguridad, la más reciente primero: archivo, descripción, resolución, iconos</translation>
    </message>
    <message>
        <source>With --list: print one JSON array</source>
        <translation>Con --list: mostrar una única matriz JSON</translation>
    </message>
    <message>
        <source>Error: No backup has the description &apos;%1&apos;.</source>
        <translation>Error: ninguna copia de seguridad tiene la descripción &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Dry run of the restore from: %1</source>
        <translation>Simulación de la restauración desde: %1</translation>
    </message>
    <message>
        <source>Adaptive scaling: X=%1, Y=%2</source>
        <translation>Escalado adaptativo: X=%1, Y=%2</translation>
    </message>
    <message>
        <source>move %1 → %2  %3</source>
        <translation>mover %1 → %2  %3</translation>
    </message>
    <message>
        <source>in place %1  %2</source>
        <translation>en su sitio %1  %2</translation>
    </message>
    <message>
        <source>missing  %1</source>
        <translation>falta  %1</translation>
    </message>
    <message numerus="yes">
        <source>%n to move, </source>
        <translation>
            <numerusform>%n por mover, </numerusform>
            <numerusform>%n por mover, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already in place, </source>
        <translation>
            <numerusform>%n ya en su sitio, </numerusform>
            <numerusform>%n ya en su sitio, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n missing; nothing was changed.</source>
        <translation>
            <numerusform>%n falta; no se ha cambiado nada.</numerusform>
            <numerusform>%n faltan; no se ha cambiado nada.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DesktopVisibilityManager</name>
    <message>
        <source>Unable to locate the desktop view window.</source>
        <translation>No se encuentra la ventana de vista del escritorio.</translation>
    </message>
    <message>
        <source>✓ Desktop icons hidden successfully.</source>
        <translation>✓ Los iconos del escritorio se ocultaron correctamente.</translation>
    </message>
    <message>
        <source>Desktop icons hidden</source>
        <translation>Iconos del escritorio ocultos</translation>
    </message>
    <message>
        <source>Error hiding desktop icons: %1</source>
        <translation>Error al ocultar los iconos del escritorio: %1</translation>
    </message>
    <message>
        <source>✓ Desktop icons shown successfully.</source>
        <translation>✓ Los iconos del escritorio se mostraron correctamente.</translation>
    </message>
    <message>
        <source>Desktop icons shown</source>
        <translation>Iconos del escritorio visibles</translation>
    </message>
    <message>
        <source>Error showing desktop icons: %1</source>
        <translation>Error al mostrar los iconos del escritorio: %1</translation>
    </message>
    <message>
        <source>Unable to locate the desktop window.</source>
        <translation>No se encuentra la ventana del escritorio.</translation>
    </message>
    <message>
        <source>Error toggling desktop icon visibility: %1</source>
        <translation>Error al cambiar la visibilidad de los iconos del escritorio: %1</translation>
    </message>
    <message>
        <source>Desktop icons are already visible.</source>
        <translation>Los iconos del escritorio ya están visibles.</translation>
    </message>
    <message>
        <source>Desktop icons are already hidden.</source>
        <translation>Los iconos del escritorio ya están ocultos.</translation>
    </message>
</context>
<context>
    <name>DisplayChangeResponse</name>
    <message>
        <source>unknown displays</source>
        <translation>pantallas desconocidas</translation>
    </message>
    <message>
        <source>✗ Error handling the display change: %1</source>
        <translation>✗ Error al procesar el cambio de pantallas: %1</translation>
    </message>
    <message>
        <source>ℹ Displays changed: %1 → %2</source>
        <translation>ℹ Las pantallas han cambiado: %1 → %2</translation>
    </message>
    <message>
        <source>⚠ Display change not acted on: another operation is still running.</source>
        <translation>⚠ No se ha procesado el cambio de pantallas: todavía hay otra operación en curso.</translation>
    </message>
    <message>
        <source>ℹ No backup was saved on these displays (%1).</source>
        <translation>ℹ No se ha guardado ninguna copia de seguridad en estas pantallas (%1).</translation>
    </message>
    <message>
        <source>⚠ Layout &apos;%1&apos; for these displays not restored: the desktop icons are hidden.</source>
        <translation>⚠ No se restauró la distribución &apos;%1&apos; para estas pantallas: los iconos del escritorio están ocultos.</translation>
    </message>
    <message>
        <source>Displays Changed</source>
        <translation>Cambio de pantallas</translation>
    </message>
    <message>
        <source>ℹ Layout &apos;%1&apos; matches these displays.</source>
        <translation>ℹ La distribución &apos;%1&apos; coincide con estas pantallas.</translation>
    </message>
    <message>
        <source>A layout saved on these displays exists: %1
Click here to preview and restore it.</source>
        <translation>Existe una distribución guardada en estas pantallas: %1
Haga clic aquí para obtener una vista previa y restaurarla.</translation>
    </message>
    <message>
        <source>Restoring the layout saved on these displays: %1</source>
        <translation>Restaurando la distribución guardada en estas pantallas: %1</translation>
    </message>
    <message>
        <source>Before Display Change</source>
        <translation>Antes del cambio de pantallas</translation>
    </message>
    <message>
        <source>✓ Saved the layout of the displays being left as &apos;%1&apos;.</source>
        <translation>✓ La distribución de las pantallas anteriores se guardó como &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>DisplayConfiguration</name>
    <message numerus="yes">
        <source>%n screen(s): %1</source>
        <translation>
            <numerusform>%n pantalla: %1</numerusform>
            <numerusform>%n pantallas: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IconLayoutManager</name>
    <message>
        <source>No backup files found to delete.</source>
        <translation>No se encontraron archivos de copia de seguridad para eliminar.</translation>
    </message>
    <message numerus="yes">
        <source>✓ Successfully deleted %n backup file(s).</source>
        <translation>
            <numerusform>✓ Se eliminó correctamente %n archivo de copia de seguridad.</numerusform>
            <numerusform>✓ Se eliminaron correctamente %n archivos de copia de seguridad.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>✗ Failed to delete %n backup file(s).</source>
        <translation>
            <numerusform>✗ No se pudo eliminar %n archivo de copia de seguridad.</numerusform>
            <numerusform>✗ No se pudieron eliminar %n archivos de copia de seguridad.</numerusform>
        </translation>
    </message>
    <message>
        <source>Automatic cleanup skipped: max_count is disabled (0).</source>
        <translation>Limpieza automática omitida: max_count está desactivado (0).</translation>
    </message>
    <message numerus="yes">
        <source>Cleanup skipped: Current count (%n) is within the limit (%1).</source>
        <translation>
            <numerusform>Limpieza omitida: el número actual (%n) está dentro del límite (%1).</numerusform>
            <numerusform>Limpieza omitida: el número actual (%n) está dentro del límite (%1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cleanup needed: Current count (%1) exceeds limit (%2). Deleting %n oldest file(s).</source>
        <translation>
            <numerusform>Limpieza necesaria: el número actual (%1) supera el límite (%2). Eliminando %n archivo más antiguo.</numerusform>
            <numerusform>Limpieza necesaria: el número actual (%1) supera el límite (%2). Eliminando los %n archivos más antiguos.</numerusform>
        </translation>
    </message>
    <message>
        <source>  Deleted oldest backup: %1</source>
        <translation>  Copia de seguridad más antigua eliminada: %1</translation>
    </message>
    <message>
        <source>  Failed to delete: %1</source>
        <translation>  No se pudo eliminar: %1</translation>
    </message>
    <message numerus="yes">
        <source>Cleanup complete. Total deleted: %n file(s).</source>
        <translation>
            <numerusform>Limpieza completada. Total eliminado: %n archivo.</numerusform>
            <numerusform>Limpieza completada. Total eliminado: %n archivos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to find desktop ListView control. Make sure desktop icons are visible.</source>
        <translation>No se encuentra el control ListView del escritorio. Asegúrese de que los iconos del escritorio estén visibles.</translation>
    </message>
    <message>
        <source>✗ Error saving: a backup named &apos;%1&apos; already exists.</source>
        <translation>✗ Error al guardar: ya existe una copia de seguridad llamada &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Monitor Resolution: %1</source>
        <translation>Resolución del monitor: %1</translation>
    </message>
    <message numerus="yes">
        <source>Found %n icon(s). Starting scan...</source>
        <translation>
            <numerusform>Se encontró %n icono. Iniciando análisis...</numerusform>
            <numerusform>Se encontraron %n iconos. Iniciando análisis...</numerusform>
        </translation>
    </message>
    <message>
        <source>✗ Error saving (I/O): %1</source>
        <translation>✗ Error al guardar (E/S): %1</translation>
    </message>
    <message numerus="yes">
        <source>✓ Saved %n icon(s) to backup file &apos;%1&apos;</source>
        <translation>
            <numerusform>✓ Se guardó %n icono en el archivo de copia de seguridad &apos;%1&apos;</numerusform>
            <numerusform>✓ Se guardaron %n iconos en el archivo de copia de seguridad &apos;%1&apos;</numerusform>
        </translation>
    </message>
    <message>
        <source>  (Description: %1)</source>
        <translation>  (Descripción: %1)</translation>
    </message>
    <message>
        <source>✗ Error saving: %1</source>
        <translation>✗ Error al guardar: %1</translation>
    </message>
    <message>
        <source>✗ Error: Backup file not found.</source>
        <translation>✗ Error: no se encontró el archivo de copia de seguridad.</translation>
    </message>
    <message>
        <source>Attempting to restore from backup: &apos;%1&apos;</source>
        <translation>Intentando restaurar desde la copia de seguridad: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Saved Resolution (from filename): %1</source>
        <translation>Resolución guardada (según el nombre de archivo): %1</translation>
    </message>
    <message>
        <source>✗ Error reading backup file (I/O): %1</source>
        <translation>✗ Error al leer el archivo de copia de seguridad (E/S): %1</translation>
    </message>
    <message>
        <source>✗ Error: Invalid backup file format: %1</source>
        <translation>✗ Error: formato de archivo de copia de seguridad no válido: %1</translation>
    </message>
    <message>
        <source>✗ Error: Invalid backup structure (missing &apos;icons&apos; dictionary).</source>
        <translation>✗ Error: estructura de copia de seguridad no válida (falta el diccionario &apos;icons&apos;).</translation>
    </message>
    <message>
        <source>Restoring layout (saved: %1)</source>
        <translation>Restaurando distribución (guardada: %1)</translation>
    </message>
    <message>
        <source>  Description: %1</source>
        <translation>  Descripción: %1</translation>
    </message>
    <message>
        <source>⚠ Warning: Resolution mismatch!</source>
        <translation>⚠ Advertencia: ¡la resolución no coincide!</translation>
    </message>
    <message>
        <source>✓ Adaptive Scaling enabled: X=%1, Y=%2</source>
        <translation>✓ Escalado adaptativo activado: X=%1, Y=%2</translation>
    </message>
    <message>
        <source>✗ Error restoring: %1</source>
        <translation>✗ Error al restaurar: %1</translation>
    </message>
    <message numerus="yes">
        <source>✓ Restored %n icon(s)</source>
        <translation>
            <numerusform>✓ Se restauró %n icono</numerusform>
            <numerusform>✓ Se restauraron %n iconos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>⚠ Skipped %n icon(s) (not found on desktop)</source>
        <translation>
            <numerusform>⚠ Se omitió %n icono (no se encontró en el escritorio)</numerusform>
            <numerusform>⚠ Se omitieron %n iconos (no se encontraron en el escritorio)</numerusform>
        </translation>
    </message>
    <message>
        <source>Redrawing disabled for scrambling...</source>
        <translation>Redibujado desactivado para la mezcla...</translation>
    </message>
    <message numerus="yes">
        <source>Found %n icon(s). Starting random positioning...</source>
        <translation>
            <numerusform>Se encontró %n icono. Iniciando colocación aleatoria...</numerusform>
            <numerusform>Se encontraron %n iconos. Iniciando colocación aleatoria...</numerusform>
        </translation>
    </message>
    <message>
        <source>✗ Error scrambling icons: %1</source>
        <translation>✗ Error al mezclar los iconos: %1</translation>
    </message>
    <message numerus="yes">
        <source>✓ Scrambled positions for %n icon(s).</source>
        <translation>
            <numerusform>✓ Se mezcló la posición de %n icono.</numerusform>
            <numerusform>✓ Se mezclaron las posiciones de %n iconos.</numerusform>
        </translation>
    </message>
    <message>
        <source>ℹ The desktop was found again after a restart of the shell.</source>
        <translation>ℹ Se ha vuelto a encontrar el escritorio tras un reinicio del shell.</translation>
    </message>
    <message>
        <source>✗ Error reading the desktop: %1</source>
        <translation>✗ Error al leer el escritorio: %1</translation>
    </message>
    <message>
        <source>✗ Error moving icons: %1</source>
        <translation>✗ Error al mover los iconos: %1</translation>
    </message>
</context>
<context>
    <name>IconPreviewWidget</name>
    <message>
        <source>No Preview Available</source>
        <translation>No hay vista previa disponible</translation>
    </message>
</context>
<context>
    <name>IconWorker</name>
    <message>
        <source>✗ CRITICAL ERROR: %1</source>
        <translation>✗ ERROR CRÍTICO: %1</translation>
    </message>
    <message>
        <source>Forcing desktop refresh...</source>
        <translation>Forzando la actualización del escritorio...</translation>
    </message>
    <message>
        <source>Desktop refresh signal sent successfully.</source>
        <translation>Señal de actualización del escritorio enviada correctamente.</translation>
    </message>
    <message>
        <source>Warning: Failed to send desktop refresh signals: %1</source>
        <translation>Advertencia: no se pudieron enviar las señales de actualización del escritorio: %1</translation>
    </message>
    <message>
        <source>Performing mandatory quick backup before scrambling...</source>
        <translation>Realizando la copia de seguridad rápida obligatoria antes de mezclar...</translation>
    </message>
    <message>
        <source>  [Pre-Scramble Backup] %1</source>
        <translation>  [Copia de seguridad previa a la mezcla] %1</translation>
    </message>
    <message>
        <source>Backup before Scramble</source>
        <translation>Copia de seguridad antes de mezclar</translation>
    </message>
    <message>
        <source>✗ Pre-scramble backup failed. Aborting scramble operation.</source>
        <translation>✗ Error en la copia de seguridad previa a la mezcla. Se cancela la mezcla.</translation>
    </message>
    <message>
        <source>Pre-scramble backup completed successfully. Starting scramble...</source>
        <translation>Copia de seguridad previa a la mezcla completada correctamente. Iniciando la mezcla...</translation>
    </message>
</context>
<context>
    <name>LayoutLock</name>
    <message numerus="yes">
        <source>🔒 Layout lock put back %n icon(s): %1</source>
        <translation>
            <numerusform>🔒 El bloqueo de la distribución devolvió %n icono a su sitio: %1</numerusform>
            <numerusform>🔒 El bloqueo de la distribución devolvió %n iconos a su sitio: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Placed %n new icon(s) in the first free cell: %1</source>
        <translation>
            <numerusform>Se colocó %n icono nuevo en la primera celda libre: %1</numerusform>
            <numerusform>Se colocaron %n iconos nuevos en la primera celda libre: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Failed to start application:
%1</source>
        <translation>No se pudo iniciar la aplicación:
%1</translation>
    </message>
    <message>
        <source>Critical Error</source>
        <translation>Error crítico</translation>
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
        <translation>La aplicación se inició minimizada en el área de notificación.</translation>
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
        <translation>Ocultación automática activada: los iconos se ocultarán tras %1.</translation>
    </message>
    <message>
        <source>Auto-Hide disabled.</source>
        <translation>Ocultación automática desactivada.</translation>
    </message>
    <message>
        <source>Auto-Hide interval set to %1.</source>
        <translation>Intervalo de ocultación automática establecido en %1.</translation>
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
        <translation>Intervalo de ocultación automática personalizado</translation>
    </message>
    <message>
        <source>Hide desktop icons after:</source>
        <translation>Ocultar los iconos del escritorio tras:</translation>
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
        <translation>Los iconos del escritorio están ocultos</translation>
    </message>
    <message>
        <source>Auto-Hide in %1</source>
        <translation>Ocultación automática en %1</translation>
    </message>
    <message>
        <source>⏱ Auto-Hide in %1</source>
        <translation>⏱ Ocultación automática en %1</translation>
    </message>
    <message>
        <source>⏱ Auto-Hide armed (%1)</source>
        <translation>⏱ Ocultación automática activa (%1)</translation>
    </message>
    <message>
        <source>Auto-Hide</source>
        <translation>Ocultación automática</translation>
    </message>
    <message>
        <source>Desktop icons will be hidden in %1.</source>
        <translation>Los iconos del escritorio se ocultarán en %1.</translation>
    </message>
    <message>
        <source>Auto-Hide: creating backup before hiding icons...</source>
        <translation>Ocultación automática: creando copia de seguridad antes de ocultar los iconos...</translation>
    </message>
    <message>
        <source>Auto-Hide Backup</source>
        <translation>Copia de seguridad de ocultación automática</translation>
    </message>
    <message>
        <source>Auto-Hide: hiding desktop icons now.</source>
        <translation>Ocultación automática: ocultando ahora los iconos del escritorio.</translation>
    </message>
    <message>
        <source>Quick Save current layout</source>
        <translation>Guardado rápido de la distribución actual</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Show/Hide Desktop Icons</source>
        <translation>Mostrar/ocultar iconos del escritorio</translation>
    </message>
    <message>
        <source>Open Settings menu</source>
        <translation>Abrir el menú Configuración</translation>
    </message>
    <message>
        <source>Open Online User Manual</source>
        <translation>Abrir el manual de usuario en línea</translation>
    </message>
    <message>
        <source>Exit Application</source>
        <translation>Salir de la aplicación</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Métodos abreviados de teclado</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Método abreviado</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>Tip: Hover over buttons to see additional shortcuts in tooltips.</source>
        <translation>Sugerencia: pase el puntero sobre los botones para ver más métodos abreviados en la información sobre herramientas.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>A simple yet powerful tool to save and restore Windows desktop icon positions.</source>
        <translation>Una herramienta sencilla pero potente para guardar y restaurar la posición de los iconos del escritorio de Windows.</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versión:</translation>
    </message>
    <message>
        <source>Development:</source>
        <translation>Desarrollo:</translation>
    </message>
    <message>
        <source>Support on Ko-fi</source>
        <translation>Apoyar en Ko-fi</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Quick Save</source>
        <translation>Guardado rápido</translation>
    </message>
    <message>
        <source>Quick Save (Tray)</source>
        <translation>Guardado rápido (área de notificación)</translation>
    </message>
    <message>
        <source>Restore Latest</source>
        <translation>Restaurar la más reciente</translation>
    </message>
    <message>
        <source>Show Desktop Icons</source>
        <translation>Mostrar iconos del escritorio</translation>
    </message>
    <message>
        <source>Hide Desktop Icons</source>
        <translation>Ocultar iconos del escritorio</translation>
    </message>
    <message>
        <source>⏱️ Auto-Hide Timer</source>
        <translation>⏱️ Temporizador de ocultación automática</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>Mostrar ventana</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Scramble Desktop Icons (Random)</source>
        <translation>Mezclar iconos del escritorio (aleatorio)</translation>
    </message>
    <message>
        <source>Randomizes the position of all desktop icons after creating a mandatory backup.</source>
        <translation>Coloca al azar todos los iconos del escritorio tras crear una copia de seguridad obligatoria.</translation>
    </message>
    <message>
        <source>👁️ Desktop Icons Visibility</source>
        <translation>👁️ Visibilidad de los iconos del escritorio</translation>
    </message>
    <message>
        <source>Toggle visibility of all desktop icons (Ctrl+H)</source>
        <translation>Mostrar u ocultar todos los iconos del escritorio (Ctrl+H)</translation>
    </message>
    <message>
        <source>Show Icons</source>
        <translation>Mostrar iconos</translation>
    </message>
    <message>
        <source>Hide Icons</source>
        <translation>Ocultar iconos</translation>
    </message>
    <message>
        <source>Remove All Backups...</source>
        <translation>Eliminar todas las copias de seguridad...</translation>
    </message>
    <message>
        <source>📤 Export Backups...</source>
        <translation>📤 Exportar copias de seguridad...</translation>
    </message>
    <message>
        <source>Export backups to a folder or ZIP archive</source>
        <translation>Exportar copias de seguridad a una carpeta o un archivo ZIP</translation>
    </message>
    <message>
        <source>📥 Import Backups...</source>
        <translation>📥 Importar copias de seguridad...</translation>
    </message>
    <message>
        <source>Import backup files (.json) or a ZIP archive</source>
        <translation>Importar archivos de copia de seguridad (.json) o un archivo ZIP</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Configuración</translation>
    </message>
    <message>
        <source>Auto-Save on Exit</source>
        <translation>Guardar automáticamente al salir</translation>
    </message>
    <message>
        <source>Auto-Restore on Startup</source>
        <translation>Restaurar automáticamente al iniciar</translation>
    </message>
    <message>
        <source>Check for Updates on Startup</source>
        <translation>Buscar actualizaciones al iniciar</translation>
    </message>
    <message>
        <source>Enable Adaptive Scaling on Restore</source>
        <translation>Activar escalado adaptativo al restaurar</translation>
    </message>
    <message>
        <source>Start Minimized to Tray</source>
        <translation>Iniciar minimizado en el área de notificación</translation>
    </message>
    <message>
        <source>Minimize to Tray on Close (&apos;X&apos; button)</source>
        <translation>Minimizar en el área de notificación al cerrar (botón &apos;X&apos;)</translation>
    </message>
    <message>
        <source>🗑️ Automatic Backup Cleanup Limit</source>
        <translation>🗑️ Límite de limpieza automática de copias de seguridad</translation>
    </message>
    <message>
        <source>Disabled (Keep All)</source>
        <translation>Desactivado (conservar todas)</translation>
    </message>
    <message>
        <source>Keep Last 5</source>
        <translation>Conservar las últimas 5</translation>
    </message>
    <message>
        <source>Keep Last 10</source>
        <translation>Conservar las últimas 10</translation>
    </message>
    <message>
        <source>Keep Last 25</source>
        <translation>Conservar las últimas 25</translation>
    </message>
    <message>
        <source>Keep Last 50</source>
        <translation>Conservar las últimas 50</translation>
    </message>
    <message>
        <source>⏱️ Auto-Hide Desktop Icons</source>
        <translation>⏱️ Ocultación automática de iconos del escritorio</translation>
    </message>
    <message>
        <source>Enable Auto-Hide Timer</source>
        <translation>Activar temporizador de ocultación automática</translation>
    </message>
    <message>
        <source>Hide After...</source>
        <translation>Ocultar tras...</translation>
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
        <translation>Copia de seguridad antes de la ocultación automática</translation>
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
        <translation>Usar la configuración del sistema</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Online User Manual</source>
        <translation>Manual de usuario en línea</translation>
    </message>
    <message>
        <source>Statistics Dashboard</source>
        <translation>Panel de estadísticas</translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation>Buscar actualizaciones...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>Support on Ko-fi...</source>
        <translation>Apoyar en Ko-fi...</translation>
    </message>
    <message>
        <source>Open Settings Menu</source>
        <translation>Abrir el menú Configuración</translation>
    </message>
    <message>
        <source>Disable Auto-Hide</source>
        <translation>Desactivar la ocultación automática</translation>
    </message>
    <message>
        <source>Save Tag:</source>
        <translation>Etiqueta:</translation>
    </message>
    <message>
        <source>Optional: Enter a descriptive tag/description...</source>
        <translation>Opcional: escriba una etiqueta/descripción...</translation>
    </message>
    <message>
        <source>Select a profile to auto-fill the tag field</source>
        <translation>Seleccione un perfil para rellenar automáticamente el campo de etiqueta</translation>
    </message>
    <message>
        <source>💾 SAVE QUICK BACKUP</source>
        <translation>💾 COPIA DE SEGURIDAD RÁPIDA</translation>
    </message>
    <message>
        <source>Save current desktop icon positions to a new file, using the tag above.

Shortcut: Ctrl+S</source>
        <translation>Guarda la posición actual de los iconos del escritorio en un archivo nuevo, con la etiqueta indicada arriba.

Método abreviado: Ctrl+S</translation>
    </message>
    <message>
        <source>↺ RESTORE LATEST</source>
        <translation>↺ RESTAURAR LA MÁS RECIENTE</translation>
    </message>
    <message>
        <source>Restore icon positions from the LATEST backup file found.</source>
        <translation>Restaura la posición de los iconos desde el archivo de copia de seguridad MÁS RECIENTE.</translation>
    </message>
    <message>
        <source>Opens a window to select a specific backup file to restore or delete.

Shortcut: Ctrl+M</source>
        <translation>Abre una ventana para seleccionar un archivo de copia de seguridad concreto y restaurarlo o eliminarlo.

Método abreviado: Ctrl+M</translation>
    </message>
    <message>
        <source>👁️ SHOW/HIDE ICONS</source>
        <translation>👁️ MOSTRAR/OCULTAR ICONOS</translation>
    </message>
    <message>
        <source>Show or hide all desktop icons.

Shortcut: Ctrl+H</source>
        <translation>Muestra u oculta todos los iconos del escritorio.

Método abreviado: Ctrl+H</translation>
    </message>
    <message>
        <source>Activity Log:</source>
        <translation>Registro de actividad:</translation>
    </message>
    <message>
        <source>Current Resolution: %1</source>
        <translation>Resolución actual: %1</translation>
    </message>
    <message>
        <source>Clear Log</source>
        <translation>Borrar registro</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Quick Backup (Shortcut)</source>
        <translation>Copia de seguridad rápida (método abreviado)</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Trabajo</translation>
    </message>
    <message>
        <source>Gaming</source>
        <translation>Juegos</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Presentación</translation>
    </message>
    <message>
        <source>Dev / Coding</source>
        <translation>Desarrollo / Programación</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Reunión</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Casa</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Oficina</translation>
    </message>
    <message>
        <source>Laptop</source>
        <translation>Portátil</translation>
    </message>
    <message>
        <source>Docked / External Monitor</source>
        <translation>Base / Monitor externo</translation>
    </message>
    <message>
        <source>Clean Desktop</source>
        <translation>Escritorio limpio</translation>
    </message>
    <message>
        <source>Pre-Update</source>
        <translation>Antes de actualizar</translation>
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
        <translation>Prueba</translation>
    </message>
    <message>
        <source>— Profiles —</source>
        <translation>— Perfiles —</translation>
    </message>
    <message>
        <source>Updating desktop icon visibility...</source>
        <translation>Actualizando la visibilidad de los iconos del escritorio...</translation>
    </message>
    <message>
        <source>Desktop icon visibility updated.</source>
        <translation>Visibilidad de los iconos del escritorio actualizada.</translation>
    </message>
    <message>
        <source>✗ Failed to show/hide desktop icons.</source>
        <translation>✗ No se pudieron mostrar/ocultar los iconos del escritorio.</translation>
    </message>
    <message>
        <source>Attempting to show desktop icons...</source>
        <translation>Intentando mostrar los iconos del escritorio...</translation>
    </message>
    <message>
        <source>Desktop icons are now visible.</source>
        <translation>Los iconos del escritorio ahora están visibles.</translation>
    </message>
    <message>
        <source>✗ Failed to show desktop icons.</source>
        <translation>✗ No se pudieron mostrar los iconos del escritorio.</translation>
    </message>
    <message>
        <source>Attempting to hide desktop icons...</source>
        <translation>Intentando ocultar los iconos del escritorio...</translation>
    </message>
    <message>
        <source>Desktop icons are now hidden.</source>
        <translation>Los iconos del escritorio ahora están ocultos.</translation>
    </message>
    <message>
        <source>✗ Failed to hide desktop icons.</source>
        <translation>✗ No se pudieron ocultar los iconos del escritorio.</translation>
    </message>
    <message>
        <source>Backup list updated (item deleted).</source>
        <translation>Lista de copias de seguridad actualizada (elemento eliminado).</translation>
    </message>
    <message>
        <source>Backup list updated.</source>
        <translation>Lista de copias de seguridad actualizada.</translation>
    </message>
    <message>
        <source>Backup list updated (imported).</source>
        <translation>Lista de copias de seguridad actualizada (importación).</translation>
    </message>
    <message>
        <source>Opening online user manual in browser...</source>
        <translation>Abriendo el manual de usuario en línea en el navegador...</translation>
    </message>
    <message>
        <source>✗ Failed to open manual URL</source>
        <translation>✗ No se pudo abrir la URL del manual</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Could not open the online manual.

Please visit manually:
%1</source>
        <translation>No se pudo abrir el manual en línea.

Visite manualmente:
%1</translation>
    </message>
    <message>
        <source>A new version is available! (%1)</source>
        <translation>¡Hay una nueva versión disponible! (%1)</translation>
    </message>
    <message>
        <source>🔔 A new version is available: %1 (current: %2)</source>
        <translation>🔔 Hay una nueva versión disponible: %1 (actual: %2)</translation>
    </message>
    <message numerus="yes">
        <source>Automatic cleanup limit set to: %n backup(s) (0 = Disabled).</source>
        <translation>
            <numerusform>Límite de limpieza automática establecido en: %n copia de seguridad (0 = desactivado).</numerusform>
            <numerusform>Límite de limpieza automática establecido en: %n copias de seguridad (0 = desactivado).</numerusform>
        </translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Theme changed to: %1</source>
        <translation>Tema cambiado a: %1</translation>
    </message>
    <message>
        <source>Application minimized to tray. Click or double-click to restore.</source>
        <translation>Aplicación minimizada en el área de notificación. Haga clic o doble clic para restaurarla.</translation>
    </message>
    <message>
        <source>Auto-Save skipped: a Quick Save was performed less than %1 seconds ago.</source>
        <translation>Guardado automático omitido: se realizó un guardado rápido hace menos de %1 segundos.</translation>
    </message>
    <message>
        <source>Auto-Save on Exit enabled. Performing silent backup...</source>
        <translation>Guardado automático al salir activado. Realizando copia de seguridad silenciosa...</translation>
    </message>
    <message>
        <source>Auto-Save icon layout…</source>
        <translation>Guardando automáticamente la distribución de los iconos…</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Espere</translation>
    </message>
    <message>
        <source>Auto-Save Log</source>
        <translation>Registro de guardado automático</translation>
    </message>
    <message>
        <source>Quick Backup</source>
        <translation>Copia de seguridad rápida</translation>
    </message>
    <message>
        <source>Starting new timestamped backup...</source>
        <translation>Iniciando nueva copia de seguridad con fecha y hora...</translation>
    </message>
    <message>
        <source>  (Tag: %1)</source>
        <translation>  (Etiqueta: %1)</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Guardando...</translation>
    </message>
    <message>
        <source>No backup files found to restore!</source>
        <translation>¡No se encontraron archivos de copia de seguridad para restaurar!</translation>
    </message>
    <message>
        <source>✗ Restore failed: No backup files found.</source>
        <translation>✗ Error al restaurar: no se encontraron archivos de copia de seguridad.</translation>
    </message>
    <message>
        <source>⚠ Restore of &apos;%1&apos; not started: another operation is still running.</source>
        <translation>⚠ No se inició la restauración de &apos;%1&apos;: todavía hay otra operación en curso.</translation>
    </message>
    <message>
        <source>Starting restore from backup &apos;%1&apos;...</source>
        <translation>Iniciando la restauración desde la copia de seguridad &apos;%1&apos;...</translation>
    </message>
    <message>
        <source>Restoring...</source>
        <translation>Restaurando...</translation>
    </message>
    <message>
        <source>Confirm Scramble</source>
        <translation>Confirmar mezcla</translation>
    </message>
    <message>
        <source>Are you sure you want to randomize the positions of ALL desktop icons?

**A mandatory backup will be created first**.

Do you want to proceed?</source>
        <translation>¿Seguro que desea colocar al azar TODOS los iconos del escritorio?

**Primero se creará una copia de seguridad obligatoria**.

¿Desea continuar?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Starting desktop icon scrambling (randomization)...</source>
        <translation>Iniciando la mezcla de los iconos del escritorio (posiciones aleatorias)...</translation>
    </message>
    <message>
        <source>Scrambling icons...</source>
        <translation>Mezclando iconos...</translation>
    </message>
    <message>
        <source>Operation completed successfully</source>
        <translation>La operación se completó correctamente</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Operación correcta</translation>
    </message>
    <message>
        <source>Operation completed successfully! (%1)</source>
        <translation>¡La operación se completó correctamente! (%1)</translation>
    </message>
    <message>
        <source>%1 successful!</source>
        <translation>¡%1 correcto!</translation>
    </message>
    <message>
        <source>Operation failed</source>
        <translation>Error en la operación</translation>
    </message>
    <message>
        <source>Operation failed (%1). Check the log for details.</source>
        <translation>Error en la operación (%1). Consulte el registro para ver los detalles.</translation>
    </message>
    <message>
        <source>⚠ Warning: Display metadata missing or incomplete.</source>
        <translation>⚠ Advertencia: faltan metadatos de pantalla o están incompletos.</translation>
    </message>
    <message numerus="yes">
        <source>⚠ Warning: Saved (%n monitor(s)) vs Current (%1 monitor(s)).</source>
        <translation>
            <numerusform>⚠ Advertencia: guardado (%n monitor) frente a actual (%1 monitor(es)).</numerusform>
            <numerusform>⚠ Advertencia: guardado (%n monitores) frente a actual (%1 monitor(es)).</numerusform>
        </translation>
    </message>
    <message>
        <source>Monitor Mismatch Warning</source>
        <translation>Advertencia: los monitores no coinciden</translation>
    </message>
    <message>
        <source>The layout was saved with %1 monitor(s), but you currently have %2 monitor(s) connected.

Icon positions have been restored, but they may be inaccurate.</source>
        <translation>La distribución se guardó con %1 monitor(es), pero actualmente hay %2 monitor(es) conectado(s).

Se han restaurado las posiciones de los iconos, pero podrían no ser exactas.</translation>
    </message>
    <message>
        <source>⚠ Warning: Screen resolutions do not match the saved layout.</source>
        <translation>⚠ Advertencia: las resoluciones de pantalla no coinciden con la distribución guardada.</translation>
    </message>
    <message>
        <source>Resolution Mismatch Warning</source>
        <translation>Advertencia: la resolución no coincide</translation>
    </message>
    <message>
        <source>The screen resolutions for one or more monitors do not match the saved layout.

Icon positions have been restored, but they may be inaccurate.</source>
        <translation>La resolución de uno o varios monitores no coincide con la distribución guardada.

Se han restaurado las posiciones de los iconos, pero podrían no ser exactas.</translation>
    </message>
    <message>
        <source>No backup files found to delete.</source>
        <translation>No se encontraron archivos de copia de seguridad para eliminar.</translation>
    </message>
    <message>
        <source>No Backups Found</source>
        <translation>No se encontraron copias de seguridad</translation>
    </message>
    <message>
        <source>There are no backup files to delete.</source>
        <translation>No hay archivos de copia de seguridad para eliminar.</translation>
    </message>
    <message>
        <source>WARNING: Delete All Backups</source>
        <translation>ADVERTENCIA: eliminar todas las copias de seguridad</translation>
    </message>
    <message>
        <source>Are you absolutely sure you want to permanently delete all desktop icon backup files?

This action cannot be undone!</source>
        <translation>¿Está completamente seguro de que desea eliminar de forma permanente todos los archivos de copia de seguridad de los iconos del escritorio?

¡Esta acción no se puede deshacer!</translation>
    </message>
    <message>
        <source>Starting deletion of all backup files...</source>
        <translation>Iniciando la eliminación de todos los archivos de copia de seguridad...</translation>
    </message>
    <message>
        <source>All backup files have been successfully deleted.</source>
        <translation>Todos los archivos de copia de seguridad se eliminaron correctamente.</translation>
    </message>
    <message>
        <source>Some files could not be deleted. Check the Activity Log for details.</source>
        <translation>No se pudieron eliminar algunos archivos. Consulte el registro de actividad para ver los detalles.</translation>
    </message>
    <message>
        <source>N/A (Old Format)</source>
        <translation>N/D (formato antiguo)</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Confirm Restore — Live Preview</source>
        <translation>Confirmar restauración — Vista previa en directo</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Iconos</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>will move</source>
        <translation>se moverá</translation>
    </message>
    <message>
        <source>already in place</source>
        <translation>ya en su sitio</translation>
    </message>
    <message>
        <source>not on desktop</source>
        <translation>no está en el escritorio</translation>
    </message>
    <message>
        <source>Layout Preview (saved positions vs current):</source>
        <translation>Vista previa de la distribución (posiciones guardadas frente a actuales):</translation>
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
        <translation>💻 Restaurar la distribución al cambiar de pantallas</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Preguntar</translation>
    </message>
    <message>
        <source>Automatically</source>
        <translation>Automáticamente</translation>
    </message>
    <message>
        <source>Start Automatically at Login</source>
        <translation>Iniciar automáticamente al iniciar sesión</translation>
    </message>
    <message>
        <source>✓ Tavrino will start in the tray at login (%1).</source>
        <translation>✓ Tavrino se iniciará en el área de notificación al iniciar sesión (%1).</translation>
    </message>
    <message>
        <source>✓ Tavrino will no longer start at login.</source>
        <translation>✓ Tavrino ya no se iniciará al iniciar sesión.</translation>
    </message>
    <message>
        <source>✗ Could not change the autostart entry %1: %2</source>
        <translation>✗ No se pudo cambiar la entrada de inicio automático %1: %2</translation>
    </message>
    <message>
        <source>Autostart Error</source>
        <translation>Error de inicio automático</translation>
    </message>
    <message numerus="yes">
        <source>%n backup file(s) will be deleted.</source>
        <translation>
            <numerusform>Se eliminará %n archivo de copia de seguridad.</numerusform>
            <numerusform>Se eliminarán %n archivos de copia de seguridad.</numerusform>
        </translation>
    </message>
    <message>
        <source>A simple yet powerful tool to save and restore desktop icon positions, here on %1.</source>
        <translation>Una herramienta sencilla pero potente para guardar y restaurar la posición de los iconos del escritorio, aquí en %1.</translation>
    </message>
    <message>
        <source>🔒 Layout locked: icons that something else moves are put back.</source>
        <translation>🔒 Distribución bloqueada: los iconos que mueva otra cosa se devuelven a su sitio.</translation>
    </message>
    <message>
        <source>Layout unlocked: icons stay where they are moved.</source>
        <translation>Distribución desbloqueada: los iconos se quedan donde se muevan.</translation>
    </message>
    <message>
        <source>🔒 Lock Layout</source>
        <translation>🔒 Bloquear la distribución</translation>
    </message>
    <message>
        <source>Place New Icons</source>
        <translation>Colocar los iconos nuevos</translation>
    </message>
    <message>
        <source>Where the Desktop Puts Them</source>
        <translation>Donde los ponga el escritorio</translation>
    </message>
    <message>
        <source>Top Left Free Cell</source>
        <translation>Celda libre superior izquierda</translation>
    </message>
    <message>
        <source>Bottom Right Free Cell</source>
        <translation>Celda libre inferior derecha</translation>
    </message>
</context>
<context>
    <name>ProgramModule</name>
    <message>
        <source>A part of the program is missing: %1</source>
        <translation>Falta una parte del programa: %1</translation>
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
        <translation>VERSIÓN</translation>
    </message>
    <message>
        <source>DEVELOPMENT</source>
        <translation>DESARROLLO</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Cargando…</translation>
    </message>
</context>
<context>
    <name>StatsDialog</name>
    <message>
        <source>Statistics Dashboard</source>
        <translation>Panel de estadísticas</translation>
    </message>
    <message>
        <source>Total backups</source>
        <translation>Total de copias de seguridad</translation>
    </message>
    <message>
        <source>Restores</source>
        <translation>Restauraciones</translation>
    </message>
    <message>
        <source>Saves</source>
        <translation>Guardados</translation>
    </message>
    <message>
        <source>Disk usage</source>
        <translation>Uso de disco</translation>
    </message>
    <message>
        <source>Avg icons</source>
        <translation>Iconos (media)</translation>
    </message>
    <message>
        <source>Backups per month</source>
        <translation>Copias de seguridad por mes</translation>
    </message>
    <message>
        <source>Top resolutions</source>
        <translation>Resoluciones más usadas</translation>
    </message>
    <message>
        <source>Most moved icons</source>
        <translation>Iconos más movidos</translation>
    </message>
    <message>
        <source>moved %1×</source>
        <translation>movido %1×</translation>
    </message>
    <message>
        <source>Not enough data (need 2+ backups)</source>
        <translation>No hay datos suficientes (se necesitan 2 o más copias de seguridad)</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Actividad</translation>
    </message>
    <message>
        <source>First backup</source>
        <translation>Primera copia de seguridad</translation>
    </message>
    <message>
        <source>Last backup</source>
        <translation>Última copia de seguridad</translation>
    </message>
    <message>
        <source>Scrambles</source>
        <translation>Mezclas</translation>
    </message>
    <message>
        <source>Most used tag</source>
        <translation>Etiqueta más usada</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>The version file is larger than %1 KiB.</source>
        <translation>El archivo de versión supera los %1 KiB.</translation>
    </message>
    <message>
        <source>The check was cancelled.</source>
        <translation>La comprobación se canceló.</translation>
    </message>
    <message>
        <source>The server answered with status %1 %2.</source>
        <translation>El servidor respondió con el estado %1 %2.</translation>
    </message>
    <message numerus="yes">
        <source>No answer from the server within %n second(s).</source>
        <translation>
            <numerusform>El servidor no respondió en %n segundo.</numerusform>
            <numerusform>El servidor no respondió en %n segundos.</numerusform>
        </translation>
    </message>
    <message>
        <source>The version file is not UTF-8 text.</source>
        <translation>El archivo de versión no es texto UTF-8.</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Installed version:</source>
        <translation>Versión instalada:</translation>
    </message>
    <message>
        <source>Latest version:</source>
        <translation>Última versión:</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Comprobando...</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>Descargar actualización</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Volver a comprobar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Could not parse version numbers.</source>
        <translation>No se pudieron interpretar los números de versión.</translation>
    </message>
    <message>
        <source>A new version is available!</source>
        <translation>¡Hay una nueva versión disponible!</translation>
    </message>
    <message>
        <source>You are using the latest version.</source>
        <translation>Está usando la versión más reciente.</translation>
    </message>
    <message>
        <source>You are using a pre-release version.</source>
        <translation>Está usando una versión preliminar.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocida</translation>
    </message>
    <message>
        <source>Could not check for updates:</source>
        <translation>No se pudieron buscar actualizaciones:</translation>
    </message>
</context>
<context>
    <name>_DiffCanvas</name>
    <message>
        <source>✓ already in place</source>
        <translation>✓ ya en su sitio</translation>
    </message>
    <message>
        <source>↕ will move</source>
        <translation>↕ se moverá</translation>
    </message>
    <message>
        <source>⚠ not on desktop</source>
        <translation>⚠ no está en el escritorio</translation>
    </message>
    <message>
        <source>No Preview Available</source>
        <translation>No hay vista previa disponible</translation>
    </message>
</context>
<context>
    <name>_LegendPanel</name>
    <message>
        <source>Already in place, will not move</source>
        <translation>Ya en su sitio, no se moverá</translation>
    </message>
    <message>
        <source>Will move  (orange = now,  red = target)</source>
        <translation>Se moverá  (naranja = ahora,  rojo = destino)</translation>
    </message>
    <message>
        <source>In backup, not on desktop</source>
        <translation>En la copia de seguridad, no en el escritorio</translation>
    </message>
</context>
<context>
    <name>_PickBackupDialog</name>
    <message>
        <source>Pick Backup to Compare Against</source>
        <translation>Elegir copia de seguridad con la que comparar</translation>
    </message>
    <message>
        <source>Select the second backup file:</source>
        <translation>Seleccione el segundo archivo de copia de seguridad:</translation>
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
