<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Attachments</name>
    <message>
        <source>%1 had not loaded whole, so its old content was kept as %2.</source>
        <translation>%1 no se había cargado entero, así que su contenido anterior se guardó como %2.</translation>
    </message>
    <message>
        <source>Error saving attachments to disk: </source>
        <translation>Error al guardar los adjuntos: </translation>
    </message>
    <message>
        <source>Type the row first: receipts are attached to a row that holds an entry.</source>
        <translation>Escriba primero la fila: los justificantes se adjuntan a una fila que tiene una entrada.</translation>
    </message>
    <message>
        <source>Error attaching %1: </source>
        <translation>Error al adjuntar %1: </translation>
    </message>
    <message>
        <source>%1 is not a file: only files can be attached.</source>
        <translation>%1 no es un archivo: solo se pueden adjuntar archivos.</translation>
    </message>
    <message>
        <source>%1 is %2. Copy it into the data folder all the same?</source>
        <translation>%1 es %2. ¿Copiarlo igualmente a la carpeta de datos?</translation>
    </message>
    <message>
        <source>Error copying %1: </source>
        <translation>Error al copiar %1: </translation>
    </message>
    <message>
        <source>Error saving %1: </source>
        <translation>Error al guardar %1: </translation>
    </message>
    <message>
        <source>Error copying the attached files into %1: </source>
        <translation>Error al copiar los archivos adjuntos en %1: </translation>
    </message>
    <message>
        <source>Error attaching the imported files: </source>
        <translation>Error al adjuntar los archivos importados: </translation>
    </message>
    <message>
        <source>Nothing attached</source>
        <translation>Nada adjunto</translation>
    </message>
    <message>
        <source>No attachments</source>
        <translation>Sin adjuntos</translation>
    </message>
    <message>
        <source>Attached: %1</source>
        <translation>Adjunto: %1</translation>
    </message>
    <message numerus="yes">
        <source>Attached: %1 (%n not attached)</source>
        <comment>Attached: %1 (%n not attached)</comment>
        <translation>
            <numerusform>Adjunto: %1 (%n sin adjuntar)</numerusform>
            <numerusform>Adjunto: %1 (%n sin adjuntar)</numerusform>
        </translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>fila %1</translation>
    </message>
    <message>
        <source>Attachments: %1</source>
        <translation>Adjuntos: %1</translation>
    </message>
    <message>
        <source>Files attached to the row</source>
        <translation>Archivos adjuntos a la fila</translation>
    </message>
    <message>
        <source>Preview of the chosen file</source>
        <translation>Vista previa del archivo elegido</translation>
    </message>
    <message>
        <source>Folder of the vehicle&apos;s attached files</source>
        <translation>Carpeta de los archivos adjuntos del vehículo</translation>
    </message>
    <message>
        <source>Kept in the folder %1 of the data folder.</source>
        <translation>Guardado en la carpeta %1 de la carpeta de datos.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Guardar como...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Find...</source>
        <translation>Buscar...</translation>
    </message>
    <message>
        <source>Attach...</source>
        <translation>Adjuntar...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>(missing: Find... shows where it is now)</source>
        <translation>(falta: Buscar... muestra dónde está ahora)</translation>
    </message>
    <message>
        <source>(not a plain file: not opened)</source>
        <translation>(no es un archivo normal: no se abre)</translation>
    </message>
    <message>
        <source>No file is attached to this row yet: Attach... adds one.</source>
        <translation>Todavía no hay ningún archivo adjunto a esta fila: Adjuntar... añade uno.</translation>
    </message>
    <message>
        <source>No preview</source>
        <translation>Sin vista previa</translation>
    </message>
    <message>
        <source>No preview for this kind of file</source>
        <translation>Sin vista previa para este tipo de archivo</translation>
    </message>
    <message>
        <source>%1 is a program or a script: Tukan does not start it. Save As... puts a copy where you can look at it.</source>
        <translation>%1 es un programa o un script: Tukan no lo ejecuta. Guardar como... deja una copia donde puede verla.</translation>
    </message>
    <message>
        <source>The desktop has no program that opens %1.</source>
        <translation>El escritorio no tiene ningún programa que abra %1.</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>%1 abierto</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Saved a copy of %1 as %2</source>
        <translation>Copia de %1 guardada como %2</translation>
    </message>
    <message>
        <source>Remove %1 from this row?<byte value="xd"/>The file stays in the folder %2, and Undo brings it back to the row.</source>
        <translation>¿Quitar %1 de esta fila?
El archivo se queda en la carpeta %2, y Deshacer lo devuelve a la fila.</translation>
    </message>
    <message>
        <source>Remove Receipt</source>
        <translation>Quitar justificante</translation>
    </message>
    <message>
        <source>Removed %1 from the row</source>
        <translation>%1 quitado de la fila</translation>
    </message>
    <message>
        <source>Find %1</source>
        <translation>Buscar %1</translation>
    </message>
    <message>
        <source>%1 is back in the folder</source>
        <translation>%1 vuelve a estar en la carpeta</translation>
    </message>
    <message>
        <source>Attach Receipt</source>
        <translation>Adjuntar justificante</translation>
    </message>
    <message>
        <source>Receipts and photos (*.pdf *.jpg *.jpeg *.png *.heic *.webp);;All files (*)</source>
        <translation>Justificantes y fotos (*.pdf *.jpg *.jpeg *.png *.heic *.webp);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Attach &amp;Receipt...</source>
        <translation>Adjuntar &amp;justificante...</translation>
    </message>
    <message>
        <source>Attac&amp;hments...</source>
        <translation>Ad&amp;juntos...</translation>
    </message>
    <message>
        <source>Service History of %1</source>
        <translation>Historial de mantenimiento de %1</translation>
    </message>
    <message>
        <source>%1: missing from the folder %2</source>
        <translation>%1: falta en la carpeta %2</translation>
    </message>
    <message>
        <source>%1: listed by name, its kind of file is not printed</source>
        <translation>%1: citado por su nombre, este tipo de archivo no se imprime</translation>
    </message>
    <message>
        <source>%1, page %2: could not be drawn</source>
        <translation>%1, página %2: no se pudo dibujar</translation>
    </message>
    <message>
        <source>%1, page %2 of %3</source>
        <translation>%1, página %2 de %3</translation>
    </message>
    <message>
        <source>Error printing the service history: </source>
        <translation>Error al imprimir el historial de mantenimiento: </translation>
    </message>
    <message>
        <source>Print Service &amp;History...</source>
        <translation>Imprimir historial de &amp;mantenimiento...</translation>
    </message>
    <message numerus="yes">
        <source>%n attachment: %1</source>
        <comment>%n attachments: %1</comment>
        <translation>
            <numerusform>%n adjunto: %1</numerusform>
            <numerusform>%n adjuntos: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Columns</name>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Service Performed</source>
        <translation>Servicio realizado</translation>
    </message>
    <message>
        <source>Mechanic</source>
        <translation>Taller</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Coste</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Start [Mi.]</source>
        <translation>Inicio [Mi.]</translation>
    </message>
    <message>
        <source>End [Mi.]</source>
        <translation>Fin [Mi.]</translation>
    </message>
</context>
<context>
    <name>Compare</name>
    <message>
        <source>Chart of the comparison</source>
        <translation>Gráfico de la comparación</translation>
    </message>
    <message>
        <source>Cost per month</source>
        <translation>Coste por mes</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Cost per %1</source>
        <translation>Coste por %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The first %1 of %2 vehicles in the table&apos;s order.</source>
        <translation>Los primeros %1 de %2 vehículos en el orden de la tabla.</translation>
    </message>
    <message>
        <source>Amounts in other currencies are not converted.</source>
        <translation>Los importes en otras monedas no se convierten.</translation>
    </message>
    <message>
        <source>No vehicle has a figure to chart in the period.</source>
        <translation>Ningún vehículo tiene un valor que mostrar en el periodo.</translation>
    </message>
    <message>
        <source>Error with the comparison: </source>
        <translation>Error en la comparación: </translation>
    </message>
    <message>
        <source>There is no vehicle to compare yet: add one with File, Vehicle..., Add....</source>
        <translation>Todavía no hay ningún vehículo que comparar: añada uno con Archivo, Vehículo..., Añadir....</translation>
    </message>
    <message>
        <source>Tukan: Compare Vehicles</source>
        <translation>Tukan: Comparar vehículos</translation>
    </message>
    <message>
        <source>Export the Comparison</source>
        <translation>Exportar la comparación</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation>&amp;Periodo:</translation>
    </message>
    <message>
        <source>The last 12 months</source>
        <translation>Los últimos 12 meses</translation>
    </message>
    <message>
        <source>A year</source>
        <translation>Un año</translation>
    </message>
    <message>
        <source>From a date to a date</source>
        <translation>De una fecha a otra</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Only the &amp;ticked vehicles</source>
        <translation>Solo los vehículos &amp;marcados</translation>
    </message>
    <message>
        <source>Vehicles compared</source>
        <translation>Vehículos comparados</translation>
    </message>
    <message>
        <source>C&amp;hart:</source>
        <translation>&amp;Gráfico:</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportar...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>The first date of the period is not a date. Type the date as %1.</source>
        <translation>La primera fecha del periodo no es una fecha. Escriba la fecha como %1.</translation>
    </message>
    <message>
        <source>The last date of the period is not a date. Type the date as %1.</source>
        <translation>La última fecha del periodo no es una fecha. Escriba la fecha como %1.</translation>
    </message>
    <message>
        <source>The period ends before it starts: type the earlier date first.</source>
        <translation>El periodo termina antes de empezar: escriba primero la fecha anterior.</translation>
    </message>
    <message>
        <source>Error comparing vehicles: </source>
        <translation>Error al comparar los vehículos: </translation>
    </message>
    <message>
        <source>Sorted by %1, highest first</source>
        <translation>Ordenado por %1, de mayor a menor</translation>
    </message>
    <message>
        <source>Sorted by %1, lowest first</source>
        <translation>Ordenado por %1, de menor a mayor</translation>
    </message>
    <message>
        <source>Error exporting the comparison: </source>
        <translation>Error al exportar la comparación: </translation>
    </message>
    <message>
        <source>Jan</source>
        <translation>ene</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>feb</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>mar</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>abr</translation>
    </message>
    <message>
        <source>May</source>
        <translation>may</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>jun</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>jul</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>ago</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>sep</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>oct</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>nov</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>dic</translation>
    </message>
    <message>
        <source>DMV</source>
        <translation>matriculación</translation>
    </message>
    <message>
        <source>Vehicle</source>
        <translation>Vehículo</translation>
    </message>
    <message>
        <source>Plate</source>
        <translation>Matrícula</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energía</translation>
    </message>
    <message>
        <source>Economy</source>
        <translation>Consumo</translation>
    </message>
    <message>
        <source>Distance (%1)</source>
        <translation>Distancia (%1)</translation>
    </message>
    <message>
        <source>Energy (%1)</source>
        <translation>Energía (%1)</translation>
    </message>
    <message>
        <source>Economy (%1)</source>
        <translation>Consumo (%1)</translation>
    </message>
    <message>
        <source>Fuel</source>
        <translation>Combustible</translation>
    </message>
    <message>
        <source>Second Energy</source>
        <translation>Segunda energía</translation>
    </message>
    <message>
        <source>Second Economy</source>
        <translation>Segundo consumo</translation>
    </message>
    <message>
        <source>Second Fuel</source>
        <translation>Segundo combustible</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Mantenimiento</translation>
    </message>
    <message>
        <source>Insurance</source>
        <translation>Seguro</translation>
    </message>
    <message>
        <source>Purchase</source>
        <translation>Compra</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Cost/%1</source>
        <translation>Coste/%1</translation>
    </message>
    <message>
        <source>Cost/Month</source>
        <translation>Coste/mes</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Totals in %1</source>
        <translation>Totales en %1</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Totales</translation>
    </message>
    <message>
        <source>Distance and economy come from the period&apos;s fill-ups; cost per month counts the months from a vehicle&apos;s start date where it falls in the period.</source>
        <translation>La distancia y el consumo proceden de los repostajes del periodo; el coste por mes cuenta los meses desde la fecha de inicio de un vehículo cuando cae dentro del periodo.</translation>
    </message>
    <message>
        <source>The vehicles measure in different units: the columns in %1, %2 and %3 convert each vehicle&apos;s figures, and the totals are in them.</source>
        <translation>Los vehículos miden en unidades distintas: las columnas en %1, %2 y %3 convierten los valores de cada vehículo, y los totales están en ellas.</translation>
    </message>
    <message numerus="yes">
        <source>%n vehicle runs on an energy not measured in %1: its amount and economy are not converted.</source>
        <comment>%n vehicles run on an energy not measured in %1: their amounts and economies are not converted.</comment>
        <translation>
            <numerusform>%n vehículo usa una energía que no se mide en %1: su cantidad y consumo no se convierten.</numerusform>
            <numerusform>%n vehículos usan una energía que no se mide en %1: sus cantidades y consumos no se convierten.</numerusform>
        </translation>
    </message>
    <message>
        <source>The vehicles pay in %1: amounts are never converted, so each currency has a totals line of its own.</source>
        <translation>Los vehículos pagan en %1: los importes nunca se convierten, así que cada moneda tiene su propia línea de totales.</translation>
    </message>
    <message numerus="yes">
        <source>%1 stands where a vehicle has no entry in the period (%n vehicle has none).</source>
        <comment>%1 stands where a vehicle has no entry in the period (%n vehicles have none).</comment>
        <translation>
            <numerusform>%1 aparece donde un vehículo no tiene ninguna entrada en el periodo (%n vehículo no tiene ninguna).</numerusform>
            <numerusform>%1 aparece donde un vehículo no tiene ninguna entrada en el periodo (%n vehículos no tienen ninguna).</numerusform>
        </translation>
    </message>
    <message>
        <source>Tables that could not be read whole count only what was read: %1.</source>
        <translation>Las tablas que no se pudieron leer enteras solo cuentan lo leído: %1.</translation>
    </message>
    <message>
        <source>Ranked by %1 across %2: amounts in different currencies are not converted.</source>
        <translation>Clasificado por %1 entre %2: los importes en monedas distintas no se convierten.</translation>
    </message>
    <message>
        <source>Ranked by %1 in the common units (%2).</source>
        <translation>Clasificado por %1 en las unidades comunes (%2).</translation>
    </message>
    <message>
        <source>Ranked by cost per %1 in the common units.</source>
        <translation>Clasificado por coste por %1 en las unidades comunes.</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>Vehicle Comparison %1 to %2.csv</source>
        <translation>Comparación de vehículos %1 a %2.csv</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <source>Distance Unit</source>
        <translation>Unidad de distancia</translation>
    </message>
    <message>
        <source>Energy Unit</source>
        <translation>Unidad de energía</translation>
    </message>
    <message>
        <source>Economy Unit</source>
        <translation>Unidad de consumo</translation>
    </message>
    <message>
        <source>Second Energy Unit</source>
        <translation>Unidad de la segunda energía</translation>
    </message>
    <message>
        <source>Second Economy Unit</source>
        <translation>Unidad del segundo consumo</translation>
    </message>
    <message>
        <source>Cost per Distance</source>
        <translation>Coste por distancia</translation>
    </message>
    <message>
        <source>Cost per Month</source>
        <translation>Coste por mes</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>Vehicle Comparison: %1</source>
        <translation>Comparación de vehículos: %1</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation>Impreso el %1</translation>
    </message>
    <message>
        <source>Printed at %1 pt instead of %2 pt to fit every figure.</source>
        <translation>Impreso a %1 pt en lugar de %2 pt para que quepan todos los valores.</translation>
    </message>
    <message>
        <source>Error printing the comparison: </source>
        <translation>Error al imprimir la comparación: </translation>
    </message>
    <message numerus="yes">
        <source>Compared %n vehicle from %1</source>
        <comment>Compared %n vehicles from %1</comment>
        <translation>
            <numerusform>Comparado %n vehículo: %1</numerusform>
            <numerusform>Comparados %n vehículos: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Wrote %n vehicle to %1</source>
        <comment>Wrote %n vehicles to %1</comment>
        <translation>
            <numerusform>Escrito %n vehículo en %1</numerusform>
            <numerusform>Escritos %n vehículos en %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>Row %1, %2: &quot;%3&quot; is not a number and is written as text</source>
        <translation>Fila %1, %2: «%3» no es un número y se escribe como texto</translation>
    </message>
    <message>
        <source>Row %1, %2: too large for the column&apos;s form and written as the grid shows it</source>
        <translation>Fila %1, %2: demasiado grande para el formato de la columna y se escribe como lo muestra la tabla</translation>
    </message>
    <message numerus="yes">
        <source>%n row outside the date range left out</source>
        <comment>%n rows outside the date range left out</comment>
        <translation>
            <numerusform>%n fila fuera del intervalo de fechas omitida</numerusform>
            <numerusform>%n filas fuera del intervalo de fechas omitidas</numerusform>
        </translation>
    </message>
    <message>
        <source>The vehicle&apos;s license plate cannot name a file.</source>
        <translation>La matrícula del vehículo no puede dar nombre a un archivo.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n row</source>
        <comment>%1: %n rows</comment>
        <translation>
            <numerusform>%1: %n fila</numerusform>
            <numerusform>%1: %n filas</numerusform>
        </translation>
    </message>
    <message>
        <source>Error exporting %1: </source>
        <translation>Error al exportar %1: </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n file</source>
        <comment>%1: %n files</comment>
        <translation>
            <numerusform>%1: %n archivo</numerusform>
            <numerusform>%1: %n archivos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: missing, not copied</source>
        <translation>%1: falta, no se copió</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n reminder</source>
        <comment>%1: %n reminders</comment>
        <translation>
            <numerusform>%1: %n recordatorio</numerusform>
            <numerusform>%1: %n recordatorios</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Illegal function call</source>
        <translation>Llamada a función no válida</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Desbordamiento</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Memoria insuficiente</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Subíndice fuera del intervalo</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>División por cero</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>No coinciden los tipos</translation>
    </message>
    <message>
        <source>Bad file name or number</source>
        <translation>Nombre o número de archivo incorrecto</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>No se encontró el archivo</translation>
    </message>
    <message>
        <source>File already open</source>
        <translation>El archivo ya está abierto</translation>
    </message>
    <message>
        <source>Device I/O error</source>
        <translation>Error de E/S del dispositivo</translation>
    </message>
    <message>
        <source>File already exists</source>
        <translation>El archivo ya existe</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco lleno</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Se leyó más allá del final del archivo</translation>
    </message>
    <message>
        <source>Bad file name</source>
        <translation>Nombre de archivo incorrecto</translation>
    </message>
    <message>
        <source>Too many files</source>
        <translation>Demasiados archivos</translation>
    </message>
    <message>
        <source>Device unavailable</source>
        <translation>Dispositivo no disponible</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permiso denegado</translation>
    </message>
    <message>
        <source>Disk not ready</source>
        <translation>El disco no está preparado</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Error de acceso a ruta o archivo</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>No se encontró la ruta</translation>
    </message>
    <message>
        <source>Printer error</source>
        <translation>Error de impresora</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>Error definido por la aplicación o el objeto</translation>
    </message>
    <message>
        <source>File too large for the file-size limit of this session</source>
        <translation>Archivo demasiado grande para el límite de tamaño de archivo de esta sesión</translation>
    </message>
    <message>
        <source>%1%2 (Error #%3</source>
        <extracomment>%1 says what was being done (&quot;Error saving data to disk: &quot;), %2 what failed (&quot;Disk full&quot;), %3 the error&apos;s number and steps (&quot; 61- 2&quot;). The closing bracket and what follows it come after, as texts of their own.</extracomment>
        <translation>%1%2 (Error n.º%3</translation>
    </message>
</context>
<context>
    <name>Graphs</name>
    <message>
        <source>The file &quot;TUKAN1XF.DAT&quot; is not in the working directory, so there is no vehicle to show.  Start Tukan&apos;s graphs from Tukan&apos;s &quot;Graphs...&quot; menu entry.</source>
        <translation>El archivo &quot;TUKAN1XF.DAT&quot; no está en el directorio de trabajo, así que no hay ningún vehículo que mostrar.  Abra los gráficos de Tukan desde la entrada de menú &quot;Gráficos...&quot; de Tukan.</translation>
    </message>
    <message>
        <source>The file &quot;TUKAN1XF.DAT&quot; cannot be read, so there is no vehicle to show: %1 (Error #%2)</source>
        <translation>El archivo &quot;TUKAN1XF.DAT&quot; no se puede leer, así que no hay ningún vehículo que mostrar: %1 (Error #%2)</translation>
    </message>
    <message>
        <source>The gasoline table (%1) cannot be read and is left out: %2 (Error #%3)</source>
        <translation>La tabla de repostajes (%1) no se puede leer y se omite: %2 (Error #%3)</translation>
    </message>
    <message>
        <source>The maintenance table (%1) cannot be read and is left out: %2 (Error #%3)</source>
        <translation>La tabla de mantenimiento (%1) no se puede leer y se omite: %2 (Error #%3)</translation>
    </message>
    <message>
        <source>The insurance table (%1) cannot be read and is left out: %2 (Error #%3)</source>
        <translation>La tabla de seguro (%1) no se puede leer y se omite: %2 (Error #%3)</translation>
    </message>
    <message>
        <source>The DMV table (%1) cannot be read and is left out: %2 (Error #%3)</source>
        <translation>La tabla de matriculación (%1) no se puede leer y se omite: %2 (Error #%3)</translation>
    </message>
    <message>
        <source>The purchase table (%1) cannot be read and is left out: %2 (Error #%3)</source>
        <translation>La tabla de compra (%1) no se puede leer y se omite: %2 (Error #%3)</translation>
    </message>
    <message>
        <source>The other expenses table (%1) cannot be read and is left out: %2 (Error #%3)</source>
        <translation>La tabla de otros gastos (%1) no se puede leer y se omite: %2 (Error #%3)</translation>
    </message>
    <message>
        <source>Monthly costs by category</source>
        <translation>Costes mensuales por categoría</translation>
    </message>
    <message>
        <source>Yearly totals by category</source>
        <translation>Totales anuales por categoría</translation>
    </message>
    <message>
        <source>Miles per gallon per fill-up</source>
        <translation>Millas por galón por repostaje</translation>
    </message>
    <message>
        <source>Price per gallon</source>
        <translation>Precio por galón</translation>
    </message>
    <message>
        <source>Cost per mile per fill-up</source>
        <translation>Coste por milla por repostaje</translation>
    </message>
    <message>
        <source>Cumulative cost of ownership</source>
        <translation>Coste acumulado de propiedad</translation>
    </message>
    <message>
        <source>%1 per fill-up</source>
        <translation>%1 por repostaje</translation>
    </message>
    <message>
        <source>Price per imp. gallon</source>
        <translation>Precio por galón imperial</translation>
    </message>
    <message>
        <source>Price per litre</source>
        <translation>Precio por litro</translation>
    </message>
    <message>
        <source>Cost per km per fill-up</source>
        <translation>Coste por km por repostaje</translation>
    </message>
    <message>
        <source>Miles per gallon</source>
        <translation>Millas por galón</translation>
    </message>
    <message>
        <source>Dollars per gallon</source>
        <translation>Dólares por galón</translation>
    </message>
    <message>
        <source>Dollars per mile</source>
        <translation>Dólares por milla</translation>
    </message>
    <message>
        <source>Dollars</source>
        <translation>Dólares</translation>
    </message>
    <message>
        <source>Cost (%1)</source>
        <translation>Coste (%1)</translation>
    </message>
    <message>
        <source>%1, %2 to %3</source>
        <translation>%1, %2 a %3</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Tukan Graphs: %1</source>
        <translation>Gráficos de Tukan: %1</translation>
    </message>
    <message>
        <source>&amp;Chart:</source>
        <translation>&amp;Gráfico:</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;Desde:</translation>
    </message>
    <message>
        <source>First date shown</source>
        <translation>Primera fecha mostrada</translation>
    </message>
    <message>
        <source>first date</source>
        <translation>primera fecha</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;Hasta:</translation>
    </message>
    <message>
        <source>Last date shown</source>
        <translation>Última fecha mostrada</translation>
    </message>
    <message>
        <source>last date</source>
        <translation>última fecha</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Mostrar</translation>
    </message>
    <message>
        <source>Save &amp;Image...</source>
        <translation>Guardar &amp;imagen...</translation>
    </message>
    <message>
        <source>Value under the pointer</source>
        <translation>Valor bajo el puntero</translation>
    </message>
    <message>
        <source>What the chart leaves out</source>
        <translation>Lo que el gráfico deja fuera</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>Tukan Graphs</source>
        <translation>Gráficos de Tukan</translation>
    </message>
    <message>
        <source>No data (%1)</source>
        <translation>Sin datos (%1)</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Sin datos</translation>
    </message>
    <message>
        <source>%1 %2: %3   (all categories: %4)</source>
        <translation>%1 %2: %3   (todas las categorías: %4)</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Fill-ups</source>
        <translation>Repostajes</translation>
    </message>
    <message>
        <source>Dates with costs</source>
        <translation>Fechas con costes</translation>
    </message>
    <message>
        <source>Average %1</source>
        <translation>Media %1</translation>
    </message>
    <message>
        <source>Best %1</source>
        <translation>Mejor %1</translation>
    </message>
    <message>
        <source>Worst %1</source>
        <translation>Peor %1</translation>
    </message>
    <message>
        <source>The image could not be saved to &quot;%1&quot;.</source>
        <translation>No se pudo guardar la imagen en &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>Imágenes PNG (*.png)</translation>
    </message>
    <message numerus="yes">
        <source>%n row dated before %1 or after %2 is left out.</source>
        <comment>%n rows dated before %1 or after %2 are left out.</comment>
        <translation>
            <numerusform>Se omite %n fila con fecha anterior a %1 o posterior a %2.</numerusform>
            <numerusform>Se omiten %n filas con fecha anterior a %1 o posterior a %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>By year: the dates span more than %1 years, too many months for one chart.</source>
        <translation>Por años: las fechas abarcan más de %1 años, demasiados meses para un solo gráfico.</translation>
    </message>
    <message>
        <source>day/month/year</source>
        <translation>día/mes/año</translation>
    </message>
    <message>
        <source>year-month-day</source>
        <translation>año-mes-día</translation>
    </message>
    <message>
        <source>month/day/year</source>
        <translation>mes/día/año</translation>
    </message>
    <message>
        <source>The date in &quot;%1&quot; is not a valid date (%2).</source>
        <translation>La fecha de &quot;%1&quot; no es una fecha válida (%2).</translation>
    </message>
    <message>
        <source>%1 from %2 to %3: %4; all categories %5.</source>
        <translation>%1 del %2 al %3: %4; todas las categorías %5.</translation>
    </message>
    <message>
        <source>Charges</source>
        <translation>Cargas</translation>
    </message>
    <message>
        <source>The second energy&apos;s table (%1) cannot be read and is left out: %2 (Error #%3)</source>
        <translation>La tabla de la segunda energía (%1) no se puede leer y se omite: %2 (Error n.º%3)</translation>
    </message>
    <message>
        <source>%1 per charge</source>
        <translation>%1 por carga</translation>
    </message>
    <message>
        <source>Price per kWh</source>
        <translation>Precio por kWh</translation>
    </message>
    <message>
        <source>Price per kg</source>
        <translation>Precio por kg</translation>
    </message>
    <message>
        <source>Cost per mile per charge</source>
        <translation>Coste por milla por carga</translation>
    </message>
    <message>
        <source>Cost per km per charge</source>
        <translation>Coste por km por carga</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n charge without an odometer reading has no point of its own; the average counts its kWh up to the last point.</source>
        <comment>%n charges without an odometer reading have no point of their own; the average counts their kWh up to the last point.</comment>
        <translation>
            <numerusform>%n carga sin lectura del cuentakilómetros no tiene punto propio; la media cuenta sus kWh hasta el último punto.</numerusform>
            <numerusform>%n cargas sin lectura del cuentakilómetros no tienen punto propio; la media cuenta sus kWh hasta el último punto.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n point from %2 to %3, lowest %4, highest %5.</source>
        <comment>%1: %n points from %2 to %3, lowest %4, highest %5.</comment>
        <translation>
            <numerusform>%1: %n punto del %2 al %3, mínimo %4, máximo %5.</numerusform>
            <numerusform>%1: %n puntos del %2 al %3, mínimo %4, máximo %5.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Tukan&apos;s help viewer, tukanhelp, is not installed.  Tukan looked for it where its package installs it, %1.  Install Tukan&apos;s package again (sudo apt install ./tukan_*_amd64.deb), or, in a build from Tukan&apos;s sources, build everything (scripts/build.sh) so that tukanhelp lies beside tukan.</source>
        <translation>El visor de ayuda de Tukan, tukanhelp, no está instalado.  Tukan lo buscó donde lo instala su paquete: %1.  Instale de nuevo el paquete de Tukan (sudo apt install ./tukan_*_amd64.deb) o, en una compilación desde las fuentes de Tukan, compile todo (scripts/build.sh) para que tukanhelp quede junto a tukan.</translation>
    </message>
    <message>
        <source>Tukan&apos;s help viewer, tukanhelp, is not installed.  Tukan looked for it in its own folder, %1, and where its package installs it, %2.  Install Tukan&apos;s package again (sudo apt install ./tukan_*_amd64.deb), or, in a build from Tukan&apos;s sources, build everything (scripts/build.sh) so that tukanhelp lies beside tukan.</source>
        <translation>El visor de ayuda de Tukan, tukanhelp, no está instalado.  Tukan lo buscó en su propia carpeta, %1, y donde lo instala su paquete: %2.  Instale de nuevo el paquete de Tukan (sudo apt install ./tukan_*_amd64.deb) o, en una compilación desde las fuentes de Tukan, compile todo (scripts/build.sh) para que tukanhelp quede junto a tukan.</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Tukan Help</source>
        <translation>Ayuda de Tukan</translation>
    </message>
    <message>
        <source>Contents of the manual</source>
        <translation>Índice del manual</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navegación</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Atrás</translation>
    </message>
    <message>
        <source>&amp;Forward &gt;</source>
        <translation>A&amp;delante &gt;</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>Índi&amp;ce</translation>
    </message>
    <message>
        <source> F&amp;ind: </source>
        <translation> &amp;Buscar: </translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>Buscar &amp;siguiente</translation>
    </message>
    <message>
        <source>Result of the last find</source>
        <translation>Resultado de la última búsqueda</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Tukan Help&lt;/h1&gt;&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; cannot be opened.  It belongs in the same folder as the program &lt;tt&gt;tukan&lt;/tt&gt;.&lt;/p&gt;</source>
        <translation>&lt;h1&gt;Ayuda de Tukan&lt;/h1&gt;&lt;p&gt;El archivo de ayuda &lt;b&gt;%1&lt;/b&gt; no se puede abrir.  Debe estar en la misma carpeta que el programa &lt;tt&gt;tukan&lt;/tt&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source> Not found</source>
        <translation> No encontrado</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Earlier Versions of %1</source>
        <translation>Versiones anteriores de %1</translation>
    </message>
    <message>
        <source>Earlier versions</source>
        <translation>Versiones anteriores</translation>
    </message>
    <message>
        <source>Replaced</source>
        <translation>Sustituida</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Filas</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Cambios</translation>
    </message>
    <message>
        <source>Rows changed since the version</source>
        <translation>Filas cambiadas desde la versión</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>No earlier version of %1 has been kept yet. Each save keeps the one it replaces in %2.</source>
        <translation>Todavía no se ha guardado ninguna versión anterior de %1. Cada guardado conserva la que sustituye en %2.</translation>
    </message>
    <message>
        <source>Each save of %1 kept the one it replaced, in %2.</source>
        <translation>Cada guardado de %1 conservó la que sustituía, en %2.</translation>
    </message>
    <message>
        <source>This version cannot be read any more.</source>
        <translation>Esta versión ya no se puede leer.</translation>
    </message>
    <message>
        <source>Error restoring an earlier version: </source>
        <translation>Error al restaurar una versión anterior: </translation>
    </message>
    <message>
        <source>Error showing earlier versions: </source>
        <translation>Error al mostrar las versiones anteriores: </translation>
    </message>
    <message>
        <source>The table has unsaved edits, which the earlier version replaces.<byte value="xd"/>Save them first?</source>
        <translation>La tabla tiene cambios sin guardar, que la versión anterior sustituye.
¿Guardarlos antes?</translation>
    </message>
    <message>
        <source>Restore Earlier Version</source>
        <translation>Restaurar versión anterior</translation>
    </message>
    <message>
        <source>The earlier version is in the grid now. Save Data writes it; the table it replaces stays among the earlier versions.</source>
        <translation>La versión anterior está ahora en la cuadrícula. Guardar datos la escribe; la tabla que sustituye queda entre las versiones anteriores.</translation>
    </message>
    <message>
        <source>Ea&amp;rlier Versions...</source>
        <translation>Ve&amp;rsiones anteriores...</translation>
    </message>
    <message>
        <source>the same as now</source>
        <translation>igual que ahora</translation>
    </message>
    <message>
        <source>%1 since</source>
        <translation>%1 desde entonces</translation>
    </message>
    <message>
        <source>%1, %2 since</source>
        <translation>%1, %2 desde entonces</translation>
    </message>
    <message>
        <source>%1, %2, %3 since</source>
        <translation>%1, %2, %3 desde entonces</translation>
    </message>
    <message>
        <source>This version holds the same rows as now.</source>
        <translation>Esta versión tiene las mismas filas que ahora.</translation>
    </message>
    <message>
        <source>~ %1
  now %2
</source>
        <translation>~ %1
  ahora %2
</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>no se puede leer</translation>
    </message>
    <message>
        <source>the vehicle list</source>
        <translation>la lista de vehículos</translation>
    </message>
    <message>
        <source>show the list as it is now</source>
        <translation>mostrar la lista tal como está ahora</translation>
    </message>
    <message numerus="yes">
        <source>%n added</source>
        <comment>%n added</comment>
        <translation>
            <numerusform>%n añadida</numerusform>
            <numerusform>%n añadidas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n removed</source>
        <comment>%n removed</comment>
        <translation>
            <numerusform>%n quitada</numerusform>
            <numerusform>%n quitadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changed</source>
        <comment>%n changed</comment>
        <translation>
            <numerusform>%n cambiada</numerusform>
            <numerusform>%n cambiadas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 was saved, but the version it replaced could not be kept in the history folder %2: %3 (Error #%4).<byte value="xd"/>The file itself is saved; only the version it replaced is missing from the history.</source>
        <translation>%1 se guardó, pero la versión que reemplazó no se pudo conservar en la carpeta del historial %2: %3 (Error n.º%4).<byte value="xd"/>El archivo en sí está guardado; solo falta en el historial la versión que reemplazó.</translation>
    </message>
    <message>
        <source>These files were saved, but the versions they replaced could not be kept in the history folder %1: %2 (Error #%3).<byte value="xd"/>%4<byte value="xd"/>The files themselves are saved; only the versions they replaced are missing from the history.</source>
        <translation>Estos archivos se guardaron, pero las versiones que reemplazaron no se pudieron conservar en la carpeta del historial %1: %2 (Error n.º%3).<byte value="xd"/>%4<byte value="xd"/>Los archivos en sí están guardados; solo faltan en el historial las versiones que reemplazaron.</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>new</source>
        <translation>nuevo</translation>
    </message>
    <message>
        <source>duplicate</source>
        <translation>duplicado</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>omitido</translation>
    </message>
    <message>
        <source>new, with a warning</source>
        <translation>nuevo, con un aviso</translation>
    </message>
    <message>
        <source>Error saving data to disk: </source>
        <translation>Error al guardar los datos en el disco: </translation>
    </message>
    <message>
        <source>Import of &quot;%1&quot; (%2) into %3</source>
        <translation>Importación de «%1» (%2) en %3</translation>
    </message>
    <message>
        <source>Rows added:</source>
        <translation>Filas añadidas:</translation>
    </message>
    <message>
        <source>%1: %2 (refused: %3)</source>
        <translation>%1: %2 (rechazada: %3)</translation>
    </message>
    <message>
        <source>%1: %2 (not written: the table could not be read or saved)</source>
        <translation>%1: %2 (no escrito: la tabla no se pudo leer ni guardar)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Reminders: %1 (not written: the reminders could not be saved)</source>
        <translation>Recordatorios: %1 (no escritos: los recordatorios no se pudieron guardar)</translation>
    </message>
    <message>
        <source>Reminders: %1</source>
        <translation>Recordatorios: %1</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Línea %1: %2</translation>
    </message>
    <message>
        <source>Line %1: duplicate, %2</source>
        <translation>Línea %1: duplicada, %2</translation>
    </message>
    <message>
        <source>Line %1: not written, the %2 table could not be saved</source>
        <translation>Línea %1: no escrita, la tabla %2 no se pudo guardar</translation>
    </message>
    <message>
        <source>Lines not imported:</source>
        <translation>Líneas no importadas:</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>Imported with a warning:</source>
        <translation>Importadas con un aviso:</translation>
    </message>
    <message>
        <source>a value worked out from this line is beyond 900000000000000, the largest value a table holds</source>
        <translation>un valor calculado a partir de esta línea supera 900000000000000, el mayor valor que admite una tabla</translation>
    </message>
    <message>
        <source>a fill-up of %1, which this vehicle does not run on: kept as a cost</source>
        <translation>un repostaje de %1, que este vehículo no usa: se conserva como gasto</translation>
    </message>
    <message>
        <source>another vehicle (%1)</source>
        <translation>otro vehículo (%1)</translation>
    </message>
    <message>
        <source>no date</source>
        <translation>sin fecha</translation>
    </message>
    <message>
        <source>date &quot;%1&quot; is not a date</source>
        <translation>la fecha «%1» no es una fecha</translation>
    </message>
    <message>
        <source>a fill-up of another tank, whose energy the file does not name: kept as a cost</source>
        <translation>un repostaje de otro depósito, cuya energía el archivo no nombra: se conserva como gasto</translation>
    </message>
    <message>
        <source>The file holds fill-ups of %1, which this vehicle does not run on: they are kept as costs. Choose what the vehicle runs on with Edit... in the vehicle list and import the file again to have them as fill-ups of their own table.</source>
        <translation>El archivo contiene repostajes de %1, que este vehículo no usa: se conservan como gastos. Elija con qué funciona el vehículo con Editar... en la lista de vehículos e importe de nuevo el archivo para tenerlos como repostajes en su propia tabla.</translation>
    </message>
    <message>
        <source>Amounts are taken as they stand: currencies are not converted.</source>
        <translation>Los importes se toman tal cual: las monedas no se convierten.</translation>
    </message>
    <message>
        <source>trip records are not imported</source>
        <translation>los viajes no se importan</translation>
    </message>
    <message>
        <source>section &quot;%1&quot; is not imported</source>
        <translation>la sección «%1» no se importa</translation>
    </message>
    <message>
        <source>income is not an expense</source>
        <translation>un ingreso no es un gasto</translation>
    </message>
    <message>
        <source>record type &quot;%1&quot; is not a fill-up or a service</source>
        <translation>el tipo «%1» no es un repostaje ni un mantenimiento</translation>
    </message>
    <message>
        <source>the first line is not a header: one field per line naming each column (Date, Odometer, Gallons, Price ...) must come first</source>
        <translation>la primera línea no es una cabecera: primero debe ir una línea que nombre cada columna (Date, Odometer, Gallons, Price ...)</translation>
    </message>
    <message>
        <source>its second fuel (%1 at %2) is not imported: the file does not say which fuel it is or what it cost</source>
        <translation>su segundo combustible (%1 a %2) no se importa: el archivo no dice qué combustible es ni cuánto costó</translation>
    </message>
    <message>
        <source>entity &quot;%1&quot; is not imported</source>
        <translation>la entidad «%1» no se importa</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is beyond 900000000000000, the largest value a table holds</source>
        <translation>%1 «%2» supera 900000000000000, el mayor valor que admite una tabla</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a number</source>
        <translation>%1 «%2» no es un número</translation>
    </message>
    <message>
        <source>a valuation, not an expense</source>
        <translation>una valoración, no un gasto</translation>
    </message>
    <message>
        <source>an odometer reading without a cost</source>
        <translation>una lectura del cuentakilómetros sin coste</translation>
    </message>
    <message>
        <source>record type &quot;%1&quot; is not known</source>
        <translation>el tipo «%1» es desconocido</translation>
    </message>
    <message>
        <source>invalid fueling</source>
        <translation>repostaje no válido</translation>
    </message>
    <message>
        <source>no cost</source>
        <translation>sin coste</translation>
    </message>
    <message>
        <source>no cost and no description</source>
        <translation>sin coste ni descripción</translation>
    </message>
    <message>
        <source>a new distance chain: more than a year after the fill-up before (%1)</source>
        <translation>una nueva cadena de distancias: más de un año después del repostaje anterior (%1)</translation>
    </message>
    <message>
        <source>a new distance chain: %1 on %2 would be no distance driven</source>
        <translation>una nueva cadena de distancias: %1 con %2 no sería ninguna distancia recorrida</translation>
    </message>
    <message>
        <source>a new distance chain: %1 on %2 would be %3 %4</source>
        <translation>una nueva cadena de distancias: %1 con %2 daría %3 %4</translation>
    </message>
    <message>
        <source>odometer %1 is negative</source>
        <translation>el cuentakilómetros %1 es negativo</translation>
    </message>
    <message>
        <source>trip distance %1 is negative</source>
        <translation>la distancia del trayecto %1 es negativa</translation>
    </message>
    <message>
        <source>volume %1 is negative</source>
        <translation>el volumen %1 es negativo</translation>
    </message>
    <message>
        <source>the same fill-up as line %1 of the file</source>
        <translation>el mismo repostaje que la línea %1 del archivo</translation>
    </message>
    <message>
        <source>odometer %1 is out of line with the fill-ups before and after it (%2 and %3), so it is set aside</source>
        <translation>el cuentakilómetros %1 no cuadra con los repostajes de antes y después (%2 y %3), así que se aparta</translation>
    </message>
    <message>
        <source>odometer %1 is out of line with the fill-ups after it (%2 and %3), so it is set aside</source>
        <translation>el cuentakilómetros %1 no cuadra con los repostajes siguientes (%2 y %3), así que se aparta</translation>
    </message>
    <message>
        <source>a cost without a volume is not a fill-up</source>
        <translation>un coste sin volumen no es un repostaje</translation>
    </message>
    <message>
        <source>no volume</source>
        <translation>sin volumen</translation>
    </message>
    <message>
        <source>odometer %1 is below the previous fill-up&apos;s %2</source>
        <translation>el cuentakilómetros %1 está por debajo de los %2 del repostaje anterior</translation>
    </message>
    <message>
        <source>first fill-up: distance since the one before is not known</source>
        <translation>primer repostaje: no se conoce la distancia desde el anterior</translation>
    </message>
    <message>
        <source>the source starts a new distance chain here</source>
        <translation>el origen empieza aquí una nueva cadena de distancias</translation>
    </message>
    <message>
        <source>odometer worked out from the trip distance</source>
        <translation>cuentakilómetros calculado a partir de la distancia del trayecto</translation>
    </message>
    <message>
        <source>no odometer reading or trip distance</source>
        <translation>sin lectura del cuentakilómetros ni distancia del trayecto</translation>
    </message>
    <message>
        <source>partial fill-up</source>
        <translation>repostaje parcial</translation>
    </message>
    <message>
        <source>missed fill-up before</source>
        <translation>repostaje omitido antes</translation>
    </message>
    <message>
        <source>%1 x price does not give the total %2 to the cent</source>
        <translation>%1 × precio no da el total %2 al céntimo</translation>
    </message>
    <message>
        <source>a fill-up that cost nothing</source>
        <translation>un repostaje que no costó nada</translation>
    </message>
    <message>
        <source>no price</source>
        <translation>sin precio</translation>
    </message>
    <message>
        <source>a reminder: %1</source>
        <translation>un recordatorio: %1</translation>
    </message>
    <message>
        <source>a reminder: %1, %4</source>
        <translation>un recordatorio: %1, %4</translation>
    </message>
    <message>
        <source>a reminder: %1, due at %3</source>
        <translation>un recordatorio: %1, vence a los %3</translation>
    </message>
    <message>
        <source>a reminder: %1, due at %3, %4</source>
        <translation>un recordatorio: %1, vence a los %3, %4</translation>
    </message>
    <message>
        <source>a reminder: %1, due %2</source>
        <translation>un recordatorio: %1, vence el %2</translation>
    </message>
    <message>
        <source>a reminder: %1, due %2, %4</source>
        <translation>un recordatorio: %1, vence el %2, %4</translation>
    </message>
    <message>
        <source>a reminder: %1, due %2 or at %3</source>
        <translation>un recordatorio: %1, vence el %2 o a los %3</translation>
    </message>
    <message>
        <source>a reminder: %1, due %2 or at %3, %4</source>
        <translation>un recordatorio: %1, vence el %2 o a los %3, %4</translation>
    </message>
    <message>
        <source>reminder date &quot;%1&quot; is not a date</source>
        <translation>la fecha del recordatorio «%1» no es una fecha</translation>
    </message>
    <message>
        <source>a reminder without a date, an odometer reading or a repeat</source>
        <translation>un recordatorio sin fecha, lectura del cuentakilómetros ni repetición</translation>
    </message>
    <message>
        <source>the reminder `%1&apos; is there already</source>
        <translation>el recordatorio «%1» ya existe</translation>
    </message>
    <message>
        <source>already in %1</source>
        <translation>ya está en %1</translation>
    </message>
    <message>
        <source>the %1 table&apos;s file could not be read (%2)</source>
        <translation>el archivo de la tabla %1 no se pudo leer (%2)</translation>
    </message>
    <message>
        <source>the %1 table would have %2 rows, more than %3</source>
        <translation>la tabla %1 tendría %2 filas, más de %3</translation>
    </message>
    <message>
        <source>Distances in %1 are converted to %2, the vehicle&apos;s unit.</source>
        <translation>Las distancias en %1 se convierten a %2, la unidad del vehículo.</translation>
    </message>
    <message>
        <source>Volumes in %1 are converted to %2, the vehicle&apos;s unit.</source>
        <translation>Los volúmenes en %1 se convierten a %2, la unidad del vehículo.</translation>
    </message>
    <message>
        <source>Attach Imported Receipts</source>
        <translation>Adjuntar los recibos importados</translation>
    </message>
</context>
<context>
    <name>ImportFormats</name>
    <message>
        <source>aCar</source>
        <translation>aCar</translation>
    </message>
    <message>
        <source>Drivvo</source>
        <translation>Drivvo</translation>
    </message>
    <message>
        <source>Fuelio</source>
        <translation>Fuelio</translation>
    </message>
    <message>
        <source>Fuelly (app export)</source>
        <translation>Fuelly (exportación de la app)</translation>
    </message>
    <message>
        <source>Fuelly (services export)</source>
        <translation>Fuelly (exportación de servicios)</translation>
    </message>
    <message>
        <source>Fuelly (web export)</source>
        <translation>Fuelly (exportación web)</translation>
    </message>
    <message>
        <source>Other CSV file</source>
        <translation>Otro archivo CSV</translation>
    </message>
    <message>
        <source>LubeLogger gas records</source>
        <translation>LubeLogger repostajes</translation>
    </message>
    <message>
        <source>LubeLogger service records</source>
        <translation>LubeLogger mantenimientos</translation>
    </message>
    <message>
        <source>LubeLogger tax records</source>
        <translation>LubeLogger impuestos</translation>
    </message>
    <message>
        <source>My Cars</source>
        <translation>My Cars</translation>
    </message>
    <message>
        <source>Tukan export</source>
        <translation>Exportación de Tukan</translation>
    </message>
    <message>
        <source>Road Trip</source>
        <translation>Road Trip</translation>
    </message>
    <message>
        <source>Simply Auto</source>
        <translation>Simply Auto</translation>
    </message>
    <message>
        <source>Spritmonitor fuelings</source>
        <translation>Spritmonitor repostajes</translation>
    </message>
    <message>
        <source>Spritmonitor costs</source>
        <translation>Spritmonitor gastos</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>About Tukan</source>
        <translation>Acerca de Tukan</translation>
    </message>
    <message>
        <source>Tukan</source>
        <translation>Tukan</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Versión 1.0</translation>
    </message>
    <message>
        <source>Tukan keyboard filter error: </source>
        <translation>Error del filtro de teclado de Tukan: </translation>
    </message>
    <message>
        <source>Error filling table: </source>
        <translation>Error al rellenar la tabla: </translation>
    </message>
    <message>
        <source>).  Press `Yes&apos; to continue, or `No&apos; to terminate Tukan.</source>
        <translation>).  Pulse `Sí&apos; para continuar o `No&apos; para cerrar Tukan.</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Escritura</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Fila %1</translation>
    </message>
    <message>
        <source>Row %1, %2</source>
        <translation>Fila %1, %2</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; has no cell to go to</source>
        <translation>%1: &quot;%2&quot; no tiene celda a la que ir</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; - %3</source>
        <translation>%1: &quot;%2&quot; - %3</translation>
    </message>
    <message>
        <source>These cells were not pasted and keep what they held:</source>
        <translation>Estas celdas no se pegaron y conservan su contenido:</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>Error copying cells: </source>
        <translation>Error al copiar las celdas: </translation>
    </message>
    <message>
        <source>Error clearing cells: </source>
        <translation>Error al vaciar las celdas: </translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Error pasting cells: </source>
        <translation>Error al pegar las celdas: </translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Error while preparing to sort table: </source>
        <translation>Error al preparar la ordenación de la tabla: </translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Ordenar</translation>
    </message>
    <message>
        <source>Gasoline For %1</source>
        <translation>Gasolina de %1</translation>
    </message>
    <message>
        <source>Maintenance For %1</source>
        <translation>Mantenimiento de %1</translation>
    </message>
    <message>
        <source>Insurance Expenses For %1</source>
        <translation>Gastos de seguro de %1</translation>
    </message>
    <message>
        <source>DMV Expenses For %1</source>
        <translation>Gastos de matriculación de %1</translation>
    </message>
    <message>
        <source>Purchase Expenses For  %1</source>
        <translation>Gastos de compra de  %1</translation>
    </message>
    <message>
        <source>Other Expenses For %1</source>
        <translation>Otros gastos de %1</translation>
    </message>
    <message>
        <source>Error setting gasoline table: </source>
        <translation>Error al preparar la tabla de repostajes: </translation>
    </message>
    <message>
        <source>Error setting Maintenance table: </source>
        <translation>Error al preparar la tabla de mantenimiento: </translation>
    </message>
    <message>
        <source>Error setting Insurance table: </source>
        <translation>Error al preparar la tabla de seguro: </translation>
    </message>
    <message>
        <source>Error setting DMV table: </source>
        <translation>Error al preparar la tabla de matriculación: </translation>
    </message>
    <message>
        <source>Error setting purchase table: </source>
        <translation>Error al preparar la tabla de compra: </translation>
    </message>
    <message>
        <source>Error setting `Other Expenses&apos; table: </source>
        <translation>Error al preparar la tabla `Otros gastos&apos;: </translation>
    </message>
    <message>
        <source>%1 is before %2&apos;s start date %3</source>
        <translation>%1 es anterior a la fecha de inicio %3 de %2</translation>
    </message>
    <message>
        <source>Type the date as %1.</source>
        <translation>Escriba la fecha como %1.</translation>
    </message>
    <message>
        <source>Error: Invalid number format</source>
        <translation>Error: formato de número no válido</translation>
    </message>
    <message>
        <source>Error testing format of input: </source>
        <translation>Error al comprobar el formato de la entrada: </translation>
    </message>
    <message>
        <source>Error with internal data storage: </source>
        <translation>Error del almacenamiento interno de datos: </translation>
    </message>
    <message>
        <source>). Press `Yes&apos; to continue, or `No&apos; to terminate Tukan.</source>
        <translation>). Pulse `Sí&apos; para continuar o `No&apos; para cerrar Tukan.</translation>
    </message>
    <message>
        <source>Error loading Choose Vehicle form: </source>
        <translation>Error al cargar el formulario Elegir vehículo: </translation>
    </message>
    <message>
        <source>Error adding new vehicle: </source>
        <translation>Error al añadir el vehículo nuevo: </translation>
    </message>
    <message>
        <source>Error with setup form: </source>
        <translation>Error del formulario de configuración: </translation>
    </message>
    <message>
        <source>Error while saving data: </source>
        <translation>Error al guardar los datos: </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n row of %1&apos;s gasoline table at %2</source>
        <comment>Saved %n rows of %1&apos;s gasoline table at %2</comment>
        <translation>
            <numerusform>Guardada %n fila de la tabla de repostajes de %1 a las %2</numerusform>
            <numerusform>Guardadas %n filas de la tabla de repostajes de %1 a las %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n row of %1&apos;s maintenance table at %2</source>
        <comment>Saved %n rows of %1&apos;s maintenance table at %2</comment>
        <translation>
            <numerusform>Guardada %n fila de la tabla de mantenimiento de %1 a las %2</numerusform>
            <numerusform>Guardadas %n filas de la tabla de mantenimiento de %1 a las %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n row of %1&apos;s insurance table at %2</source>
        <comment>Saved %n rows of %1&apos;s insurance table at %2</comment>
        <translation>
            <numerusform>Guardada %n fila de la tabla de seguro de %1 a las %2</numerusform>
            <numerusform>Guardadas %n filas de la tabla de seguro de %1 a las %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n row of %1&apos;s DMV table at %2</source>
        <comment>Saved %n rows of %1&apos;s DMV table at %2</comment>
        <translation>
            <numerusform>Guardada %n fila de la tabla de matriculación de %1 a las %2</numerusform>
            <numerusform>Guardadas %n filas de la tabla de matriculación de %1 a las %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n row of %1&apos;s purchase table at %2</source>
        <comment>Saved %n rows of %1&apos;s purchase table at %2</comment>
        <translation>
            <numerusform>Guardada %n fila de la tabla de compra de %1 a las %2</numerusform>
            <numerusform>Guardadas %n filas de la tabla de compra de %1 a las %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n row of %1&apos;s other expenses table at %2</source>
        <comment>Saved %n rows of %1&apos;s other expenses table at %2</comment>
        <translation>
            <numerusform>Guardada %n fila de la tabla de otros gastos de %1 a las %2</numerusform>
            <numerusform>Guardadas %n filas de la tabla de otros gastos de %1 a las %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n row of %1&apos;s  table at %2</source>
        <comment>Saved %n rows of %1&apos;s  table at %2</comment>
        <translation>
            <numerusform>Guardada %n fila de la tabla de %1 a las %2</numerusform>
            <numerusform>Guardadas %n filas de la tabla de %1 a las %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Tukan on-screen button error: </source>
        <translation>Error de un botón de Tukan: </translation>
    </message>
    <message>
        <source>Error deleting row: </source>
        <translation>Error al borrar la fila: </translation>
    </message>
    <message>
        <source>Delete the highlighted row?</source>
        <translation>¿Borrar la fila seleccionada?</translation>
    </message>
    <message>
        <source>Tukan Warning</source>
        <translation>Aviso de Tukan</translation>
    </message>
    <message>
        <source>Delete Row</source>
        <translation>Borrar fila</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gasolina</translation>
    </message>
    <message>
        <source>Maint.</source>
        <translation>Mant.</translation>
    </message>
    <message>
        <source>Insur.</source>
        <translation>Seguro</translation>
    </message>
    <message>
        <source>DMV</source>
        <translation>matriculación</translation>
    </message>
    <message>
        <source>Purchase</source>
        <translation>Compra</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>Select Vehicle</source>
        <translation>Elegir vehículo</translation>
    </message>
    <message>
        <source>Save Data</source>
        <translation>Guardar datos</translation>
    </message>
    <message>
        <source>Recalculate</source>
        <translation>Recalcular</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Vehicle...</source>
        <translation>&amp;Vehículo...</translation>
    </message>
    <message>
        <source>Save &amp;Data</source>
        <translation>Guardar &amp;datos</translation>
    </message>
    <message>
        <source>&amp;Setup...</source>
        <translation>&amp;Configuración...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Table</source>
        <translation>&amp;Tabla</translation>
    </message>
    <message>
        <source>&amp;Gasoline</source>
        <translation>&amp;Gasolina</translation>
    </message>
    <message>
        <source>&amp;Maintenance</source>
        <translation>&amp;Mantenimiento</translation>
    </message>
    <message>
        <source>&amp;Insurance</source>
        <translation>&amp;Seguro</translation>
    </message>
    <message>
        <source>&amp;DMV</source>
        <translation>Ma&amp;triculación</translation>
    </message>
    <message>
        <source>&amp;Purchase</source>
        <translation>&amp;Compra</translation>
    </message>
    <message>
        <source>&amp;Other Expenses</source>
        <translation>&amp;Otros gastos</translation>
    </message>
    <message>
        <source>&amp;Analyze</source>
        <translation>A&amp;nalizar</translation>
    </message>
    <message>
        <source>&amp;Sort Table...</source>
        <translation>&amp;Ordenar tabla...</translation>
    </message>
    <message>
        <source>S&amp;tatistics...</source>
        <translation>E&amp;stadísticas...</translation>
    </message>
    <message>
        <source>&amp;Graphs...</source>
        <translation>&amp;Gráficos...</translation>
    </message>
    <message>
        <source>&amp;Reminders...</source>
        <translation>&amp;Recordatorios...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Tukan Help</source>
        <translation>Ayuda de &amp;Tukan</translation>
    </message>
    <message>
        <source>&amp;About ...</source>
        <translation>Acerca &amp;de...</translation>
    </message>
    <message>
        <source>Error setting window: </source>
        <translation>Error al preparar la ventana: </translation>
    </message>
    <message>
        <source>Table Filler</source>
        <translation>Rellenador de tabla</translation>
    </message>
    <message>
        <source>Tukan: %1</source>
        <translation>Tukan: %1</translation>
    </message>
    <message>
        <source>Select Mode</source>
        <translation>Elegir tabla</translation>
    </message>
    <message>
        <source>Error setting column widths: </source>
        <translation>Error al fijar los anchos de columna: </translation>
    </message>
    <message>
        <source>Error saving column widths to array: </source>
        <translation>Error al guardar los anchos de columna en la lista: </translation>
    </message>
    <message>
        <source>Error resizing Tukan: </source>
        <translation>Error al cambiar el tamaño de Tukan: </translation>
    </message>
    <message>
        <source>Error adjusting columns: </source>
        <translation>Error al ajustar las columnas: </translation>
    </message>
    <message>
        <source>Error adjusting column widths: </source>
        <translation>Error al ajustar los anchos de columna: </translation>
    </message>
    <message>
        <source>Welcome to Tukan, the logbook of what your vehicles cost to run.</source>
        <translation>Bienvenido a Tukan, el cuaderno de lo que cuestan sus vehículos.</translation>
    </message>
    <message>
        <source>Add your first vehicle</source>
        <translation>Añadir su primer vehículo</translation>
    </message>
    <message>
        <source>Kept your costs in another logbook app? Add the vehicle first, then File → Import History... brings that history in.</source>
        <translation>¿Llevaba sus gastos en otra aplicación? Añada primero el vehículo, luego Archivo → Importar historial... trae ese historial.</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;getting-started&quot;&gt;Read the first steps in the manual&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;getting-started&quot;&gt;Leer los primeros pasos en el manual&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Diesel</source>
        <translation>Diésel</translation>
    </message>
    <message>
        <source>Electric</source>
        <translation>Eléctrico</translation>
    </message>
    <message>
        <source>P&amp;artial Fill-Up</source>
        <translation>Repostaje &amp;parcial</translation>
    </message>
    <message>
        <source>&amp;Missed Fill-Up Before</source>
        <translation>Repostaje &amp;omitido antes</translation>
    </message>
    <message>
        <source>Error marking the fill-up: </source>
        <translation>Error al marcar el repostaje: </translation>
    </message>
    <message>
        <source>Put the cursor on a fill-up to mark it.</source>
        <translation>Ponga el cursor en un repostaje para marcarlo.</translation>
    </message>
    <message>
        <source>Row %1 is marked as a partial fill-up.</source>
        <translation>La fila %1 está marcada como repostaje parcial.</translation>
    </message>
    <message>
        <source>Row %1 is no longer marked as a partial fill-up.</source>
        <translation>La fila %1 ya no está marcada como repostaje parcial.</translation>
    </message>
    <message>
        <source>Row %1 is marked: a fill-up before it was missed.</source>
        <translation>La fila %1 está marcada: se omitió un repostaje anterior.</translation>
    </message>
    <message>
        <source>Row %1 is no longer marked as following a missed fill-up.</source>
        <translation>La fila %1 ya no está marcada como posterior a un repostaje omitido.</translation>
    </message>
    <message>
        <source>partial</source>
        <translation>parcial</translation>
    </message>
    <message>
        <source>missed before</source>
        <translation>omitido antes</translation>
    </message>
    <message>
        <source>A partial fill-up: no economy of its own; its fuel counts toward the next full fill-up.</source>
        <translation>Un repostaje parcial: sin consumo propio; su combustible cuenta para el siguiente depósito lleno.</translation>
    </message>
    <message>
        <source>A fill-up before this one was not logged: this fill-up shows no economy.</source>
        <translation>No se anotó un repostaje anterior a este: este repostaje no muestra consumo.</translation>
    </message>
    <message>
        <source>No economy: a fill-up was not logged before the partial fill-ups ahead of this one.</source>
        <translation>Sin consumo: no se anotó un repostaje antes de los repostajes parciales que preceden a este.</translation>
    </message>
    <message numerus="yes">
        <source>Economy since the last full fill-up, with the fuel of %n partial fill-up.</source>
        <comment>Economy since the last full fill-up, with the fuel of %n partial fill-ups.</comment>
        <translation>
            <numerusform>Consumo desde el último depósito lleno, con el combustible de %n repostaje parcial.</numerusform>
            <numerusform>Consumo desde el último depósito lleno, con el combustible de %n repostajes parciales.</numerusform>
        </translation>
    </message>
    <message>
        <source>%2 For %1</source>
        <translation>%2 de %1</translation>
    </message>
    <message>
        <source>Error setting second energy table: </source>
        <translation>Error al preparar la tabla de la segunda energía: </translation>
    </message>
    <message>
        <source>%1 %2 is below %3 %4</source>
        <translation>%1 %2 es inferior a %3 %4</translation>
    </message>
    <message numerus="yes">
        <source>Saved %n row of %1&apos;s %3 table at %2</source>
        <comment>Saved %n rows of %1&apos;s %3 table at %2</comment>
        <translation>
            <numerusform>Guardada %n fila de la tabla de %3 de %1 a las %2</numerusform>
            <numerusform>Guardadas %n filas de la tabla de %3 de %1 a las %2</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Compare Vehicles...</source>
        <translation>&amp;Comparar vehículos...</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>Error accessing file `%1&apos;: %2 (Error #%3)</source>
        <translation>Error al acceder al archivo `%1&apos;: %2 (Error #%3)</translation>
    </message>
    <message>
        <source>Tukan Error</source>
        <translation>Error de Tukan</translation>
    </message>
    <message>
        <source>Can&apos;t find Tukan&apos;s help file &quot;TUKAN1.HLP&quot;.  Please be sure that it exists in the same directory as the other Tukan files.</source>
        <translation>No se encuentra el archivo de ayuda de Tukan &quot;TUKAN1.HLP&quot;.  Compruebe que está en el mismo directorio que los demás archivos de Tukan.</translation>
    </message>
    <message>
        <source>Can&apos;t seem to be able to open the Help file by this method.  Please press F1 instead.  (Error #%1%2)</source>
        <translation>Parece que el archivo de ayuda no se puede abrir de esta forma.  Pulse F1 en su lugar.  (Error #%1%2)</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Error: Tukan&apos;s graphing program, tukang1, is not installed.  Tukan looked for it where its package installs it, %2.  Install Tukan&apos;s package again (sudo apt install ./tukan_*_amd64.deb), or, in a build from Tukan&apos;s sources, build everything (scripts/build.sh) so that tukang1 lies beside tukan.</source>
        <translation>Error: el programa de gráficos de Tukan, tukang1, no está instalado.  Tukan lo buscó donde lo instala su paquete, %2.  Vuelva a instalar el paquete de Tukan (sudo apt install ./tukan_*_amd64.deb) o, en una compilación desde las fuentes de Tukan, compile todo (scripts/build.sh) para que tukang1 esté junto a tukan.</translation>
    </message>
    <message>
        <source>Error: Tukan&apos;s graphing program, tukang1, is not installed.  Tukan looked for it in its own folder, %1, and where its package installs it, %2.  Install Tukan&apos;s package again (sudo apt install ./tukan_*_amd64.deb), or, in a build from Tukan&apos;s sources, build everything (scripts/build.sh) so that tukang1 lies beside tukan.</source>
        <translation>Error: el programa de gráficos de Tukan, tukang1, no está instalado.  Tukan lo buscó en su propia carpeta, %1, y donde lo instala su paquete, %2.  Vuelva a instalar el paquete de Tukan (sudo apt install ./tukan_*_amd64.deb) o, en una compilación desde las fuentes de Tukan, compile todo (scripts/build.sh) para que tukang1 esté junto a tukan.</translation>
    </message>
    <message>
        <source>  The %1 in the data folder, %2, was not started: Tukan never runs a program from the data folder, which a sync tool or another computer may have put there.</source>
        <translation>  %1 de la carpeta de datos, %2, no se ejecutó: Tukan nunca ejecuta un programa de la carpeta de datos, que una herramienta de sincronización u otro ordenador pueden haber dejado allí.</translation>
    </message>
    <message>
        <source>Tukan Error</source>
        <translation>Error de Tukan</translation>
    </message>
    <message>
        <source>Error loading graphing module, `TUKANG1.EXE&apos;: %1</source>
        <translation>Error al cargar el módulo de gráficos `TUKANG1.EXE&apos;: %1</translation>
    </message>
    <message>
        <source>Maintenance Data For: %1</source>
        <translation>Datos de mantenimiento de: %1</translation>
    </message>
    <message>
        <source>Insurance Expenses For: %1</source>
        <translation>Gastos de seguro de: %1</translation>
    </message>
    <message>
        <source>DMV Expenses For: %1</source>
        <translation>Gastos de matriculación de: %1</translation>
    </message>
    <message>
        <source>Purchase Expenses For: %1</source>
        <translation>Gastos de compra de: %1</translation>
    </message>
    <message>
        <source>`Other&apos; Expenses For: %1</source>
        <translation>Gastos `Otros&apos; de: %1</translation>
    </message>
    <message>
        <source>Printer cancellation or error.  Cancelling print request...</source>
        <translation>Cancelación o error de la impresora.  Cancelando la impresión...</translation>
    </message>
    <message>
        <source>).  Cancelling print request.</source>
        <translation>).  Cancelando la impresión.</translation>
    </message>
    <message>
        <source>Selected font, %1,is invalid for the selected printer.  Will attempt to use `Roman&apos; font...</source>
        <translation>La fuente elegida, %1, no es válida para la impresora elegida.  Se intentará usar la fuente `Roman&apos;...</translation>
    </message>
    <message>
        <source>Tukan Printing Error</source>
        <translation>Error de impresión de Tukan</translation>
    </message>
    <message>
        <source>`Roman&apos; font is invalid for selected printer.  Will use printer&apos;s default font.</source>
        <translation>La fuente `Roman&apos; no es válida para la impresora elegida.  Se usará la fuente predeterminada de la impresora.</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>[Gasoline] Data For: %1</source>
        <translation>Datos de [Gasoline] de: %1</translation>
    </message>
    <message>
        <source>Error while printing: </source>
        <translation>Error al imprimir: </translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>Restore Unsaved Changes</source>
        <translation>Restaurar los cambios no guardados</translation>
    </message>
    <message>
        <source>%1 should hold the unsaved changes of an earlier Tukan, but it cannot be read as such. It stays in the data folder as it is.</source>
        <translation>%1 debería contener los cambios no guardados de un Tukan anterior, pero no se puede leer como tal. Se queda tal cual en la carpeta de datos.</translation>
    </message>
    <message>
        <source>Tukan</source>
        <translation>Tukan</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>The unsaved changes to %1 are back in the table; Save Data keeps them.</source>
        <translation>Los cambios no guardados de %1 vuelven a estar en la tabla; Guardar datos los conserva.</translation>
    </message>
    <message>
        <source>Error restoring unsaved changes: </source>
        <translation>Error al restaurar los cambios no guardados: </translation>
    </message>
</context>
<context>
    <name>Reminders</name>
    <message>
        <source>%1 km</source>
        <translation>%1 km</translation>
    </message>
    <message numerus="yes">
        <source>%1 mile</source>
        <comment>%1 miles</comment>
        <translation>
            <numerusform>%1 milla</numerusform>
            <numerusform>%1 millas</numerusform>
        </translation>
    </message>
    <message>
        <source>no mileage yet</source>
        <translation>todavía sin kilometraje</translation>
    </message>
    <message>
        <source>done %1</source>
        <translation>hecho el %1</translation>
    </message>
    <message>
        <source>not scheduled</source>
        <translation>sin programar</translation>
    </message>
    <message>
        <source>due now</source>
        <translation>toca ahora</translation>
    </message>
    <message>
        <source>overdue by %1 / %2</source>
        <translation>atrasado %1 / %2</translation>
    </message>
    <message>
        <source>overdue by %1</source>
        <translation>atrasado %1</translation>
    </message>
    <message>
        <source>due today</source>
        <translation>toca hoy</translation>
    </message>
    <message>
        <source>due in %1 / %2</source>
        <translation>toca en %1 / %2</translation>
    </message>
    <message>
        <source>due in %1</source>
        <translation>toca en %1</translation>
    </message>
    <message>
        <source>in %1 / %2</source>
        <translation>en %1 / %2</translation>
    </message>
    <message>
        <source>in %1</source>
        <translation>en %1</translation>
    </message>
    <message numerus="yes">
        <source>%n month</source>
        <comment>%n months</comment>
        <translation>
            <numerusform>%n mes</numerusform>
            <numerusform>%n meses</numerusform>
        </translation>
    </message>
    <message>
        <source>every %1 or %2</source>
        <translation>cada %1 o %2</translation>
    </message>
    <message>
        <source>every %1</source>
        <translation>cada %1</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Close the reminder line</source>
        <translation>Cerrar la línea del recordatorio</translation>
    </message>
    <message>
        <source>%1 — Show</source>
        <translation>%1 — Mostrar</translation>
    </message>
    <message>
        <source>Tukan Reminder</source>
        <translation>Recordatorio de Tukan</translation>
    </message>
    <message>
        <source>What is due:</source>
        <translation>Qué toca:</translation>
    </message>
    <message>
        <source>What is due</source>
        <translation>Qué toca</translation>
    </message>
    <message>
        <source>Its table:</source>
        <translation>Su tabla:</translation>
    </message>
    <message>
        <source>Its table</source>
        <translation>Su tabla</translation>
    </message>
    <message>
        <source>Due date:</source>
        <translation>Fecha límite:</translation>
    </message>
    <message>
        <source>Due date</source>
        <translation>Fecha límite</translation>
    </message>
    <message>
        <source>or at mileage:</source>
        <translation>o al kilometraje:</translation>
    </message>
    <message>
        <source>Due mileage</source>
        <translation>Kilometraje límite</translation>
    </message>
    <message>
        <source>Repeats every (months):</source>
        <translation>Se repite cada (meses):</translation>
    </message>
    <message>
        <source>Repeat every months</source>
        <translation>Repetir cada meses</translation>
    </message>
    <message>
        <source>or (%1):</source>
        <translation>o (%1):</translation>
    </message>
    <message>
        <source>Repeat every %1</source>
        <translation>Repetir cada %1</translation>
    </message>
    <message>
        <source>Fixed schedule: the next due counts from the last due, not from when it was done</source>
        <translation>Calendario fijo: el siguiente vencimiento cuenta desde el último vencimiento, no desde cuando se hizo</translation>
    </message>
    <message>
        <source>Due soon within (days):</source>
        <translation>Pronto dentro de (días):</translation>
    </message>
    <message>
        <source>Due soon within days</source>
        <translation>Pronto dentro de días</translation>
    </message>
    <message>
        <source>Due soon within %1</source>
        <translation>Pronto dentro de %1</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Tukan</source>
        <translation>Tukan</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>todavía ninguno</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Recordatorio</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Fecha límite</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Queda</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Se repite</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>Tukan Warning</source>
        <translation>Aviso de Tukan</translation>
    </message>
    <message>
        <source>Type what is due, as: Oil change</source>
        <translation>Escriba qué toca, por ejemplo: Cambio de aceite</translation>
    </message>
    <message>
        <source>Type the due date as %1, as %2, or leave it empty.</source>
        <translation>Escriba la fecha límite como %1, por ejemplo %2, o déjela vacía.</translation>
    </message>
    <message>
        <source>Type the due mileage as a number of %1, as 25000, or leave it empty.</source>
        <translation>Escriba el kilometraje límite como un número de %1, por ejemplo 25000, o déjelo vacío.</translation>
    </message>
    <message>
        <source>Type how many months apart as a whole number from 0 to 1200, as 6, or leave it empty.</source>
        <translation>Escriba cada cuántos meses como un número entero de 0 a 1200, por ejemplo 6, o déjelo vacío.</translation>
    </message>
    <message>
        <source>Type how many %1 apart as a number, as 5000, or leave it empty.</source>
        <translation>Escriba cada cuántos %1 como un número, por ejemplo 5000, o déjelo vacío.</translation>
    </message>
    <message>
        <source>Type the days of the due-soon window as a whole number from 0 to 3660, as 30, or leave it empty for the setup&apos;s %1.</source>
        <translation>Escriba los días del aviso previo como un número entero de 0 a 3660, por ejemplo 30, o déjelo vacío para los %1 de la configuración.</translation>
    </message>
    <message>
        <source>Type the %1 of the due-soon window as a number, as 500, or leave it empty for the setup&apos;s %2.</source>
        <translation>Escriba los %1 del aviso previo como un número, por ejemplo 500, o déjelo vacío para los %2 de la configuración.</translation>
    </message>
    <message>
        <source>Give a due date, a due mileage or how often it repeats, so that the reminder knows when it is due.</source>
        <translation>Indique una fecha límite, un kilometraje límite o cada cuánto se repite, para que el recordatorio sepa cuándo toca.</translation>
    </message>
    <message>
        <source>Type the days of the due-soon window as a whole number from 0 to 3660, as 30.</source>
        <translation>Escriba los días del aviso previo como un número entero de 0 a 3660, por ejemplo 30.</translation>
    </message>
    <message>
        <source>Type the miles of the due-soon window as a number, as 500.</source>
        <translation>Escriba las millas del aviso previo como un número, por ejemplo 500.</translation>
    </message>
    <message>
        <source>Error saving reminder defaults to disk: </source>
        <translation>Error al guardar los valores de los recordatorios: </translation>
    </message>
    <message>
        <source>%1 could not be read whole</source>
        <translation>%1 no se pudo leer entero</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>(reminders damaged)</source>
        <translation>(recordatorios dañados)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>dañado</translation>
    </message>
    <message>
        <source>%1 in record %2</source>
        <translation>%1 en el registro %2</translation>
    </message>
    <message>
        <source>%1 could not be read whole (%2): the reminders before the fault are shown, and a change keeps the old file as a backup.</source>
        <translation>%1 no se pudo leer entero (%2): se muestran los recordatorios anteriores al fallo, y un cambio conserva el archivo anterior como copia de seguridad.</translation>
    </message>
    <message>
        <source>Error saving reminders to disk: </source>
        <translation>Error al guardar los recordatorios: </translation>
    </message>
    <message>
        <source>%1 had not loaded whole, so its old content was kept as %2.</source>
        <translation>%1 no se había cargado entero, así que su contenido anterior se guardó como %2.</translation>
    </message>
    <message>
        <source>Error removing the vehicle&apos;s reminders: </source>
        <translation>Error al quitar los recordatorios del vehículo: </translation>
    </message>
    <message>
        <source>Error with reminders form: </source>
        <translation>Error del formulario de recordatorios: </translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Recordatorios</translation>
    </message>
    <message>
        <source>Current mileage: %1, on %2</source>
        <translation>Kilometraje actual: %1, el %2</translation>
    </message>
    <message>
        <source>Tukan Reminders</source>
        <translation>Recordatorios de Tukan</translation>
    </message>
    <message>
        <source>Current mileage:</source>
        <translation>Kilometraje actual:</translation>
    </message>
    <message>
        <source>Current mileage</source>
        <translation>Kilometraje actual</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Añadir...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Editar...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Done...</source>
        <translation>Hecho...</translation>
    </message>
    <message>
        <source>Error preparing the reminder&apos;s row: </source>
        <translation>Error al preparar la fila del recordatorio: </translation>
    </message>
    <message>
        <source>The table has no free row for `%1&apos;.</source>
        <translation>La tabla no tiene ninguna fila libre para `%1&apos;.</translation>
    </message>
    <message>
        <source>Error marking a reminder done: </source>
        <translation>Error al marcar un recordatorio como hecho: </translation>
    </message>
    <message>
        <source>Mark the reminder `%1&apos; done on %2 at %3 %4?</source>
        <translation>¿Marcar el recordatorio `%1&apos; como hecho el %2 a %3 %4?</translation>
    </message>
    <message>
        <source>Mark the reminder `%1&apos; done on %2?</source>
        <translation>¿Marcar el recordatorio `%1&apos; como hecho el %2?</translation>
    </message>
    <message numerus="yes">
        <source>%n day</source>
        <comment>%n days</comment>
        <translation>
            <numerusform>%n día</numerusform>
            <numerusform>%n días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n week</source>
        <comment>%n weeks</comment>
        <translation>
            <numerusform>%n semana</numerusform>
            <numerusform>%n semanas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n year</source>
        <comment>%n years</comment>
        <translation>
            <numerusform>%n año</numerusform>
            <numerusform>%n años</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 %2 (and %n more)</source>
        <comment>%1 %2 (and %n more)</comment>
        <translation>
            <numerusform>%1 %2 (y %n más)</numerusform>
            <numerusform>%1 %2 (y %n más)</numerusform>
        </translation>
    </message>
    <message>
        <source>Due [Mileage]</source>
        <translation>[Mileage] límite</translation>
    </message>
    <message>
        <source>Remove the reminder `%1&apos;?</source>
        <translation>¿Quitar el recordatorio «%1»?</translation>
    </message>
</context>
<context>
    <name>Setup</name>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Language of the interface</source>
        <translation>Idioma de la interfaz</translation>
    </message>
    <message>
        <source>As the desktop</source>
        <translation>Como el escritorio</translation>
    </message>
    <message>
        <source>Change Font...</source>
        <translation>Cambiar fuente...</translation>
    </message>
    <message>
        <source>Current Font Name:</source>
        <translation>Fuente actual:</translation>
    </message>
    <message>
        <source>Current Font Size:</source>
        <translation>Tamaño actual:</translation>
    </message>
    <message>
        <source>Tukan Advanced Setup</source>
        <translation>Configuración avanzada de Tukan</translation>
    </message>
    <message>
        <source>Error loading Advanced Setup form: </source>
        <translation>Error al cargar el formulario Configuración avanzada: </translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>These settings have been called &quot;Advanced&quot;, because careless settings can cause problems with Tukan.  Press &quot;F1&quot; for help and information.</source>
        <translation>Estos ajustes se llaman &quot;avanzados&quot; porque unos ajustes descuidados pueden causar problemas a Tukan.  Pulse &quot;F1&quot; para obtener ayuda e información.</translation>
    </message>
    <message>
        <source>Printer Font</source>
        <translation>Fuente de impresora</translation>
    </message>
    <message>
        <source>Current printer font name</source>
        <translation>Fuente actual de la impresora</translation>
    </message>
    <message>
        <source>Current printer font size</source>
        <translation>Tamaño actual de la fuente de la impresora</translation>
    </message>
    <message>
        <source>On-Screen Table Font</source>
        <translation>Fuente de la tabla en pantalla</translation>
    </message>
    <message>
        <source>Current table font name</source>
        <translation>Fuente actual de la tabla</translation>
    </message>
    <message>
        <source>Current table font size</source>
        <translation>Tamaño actual de la fuente de la tabla</translation>
    </message>
    <message>
        <source> Maximum Number of Rows in Tables</source>
        <translation> Número máximo de filas de las tablas</translation>
    </message>
    <message>
        <source>Current Number of Rows:</source>
        <translation>Número actual de filas:</translation>
    </message>
    <message>
        <source>Current number of rows</source>
        <translation>Número actual de filas</translation>
    </message>
    <message>
        <source>New Number of Rows:</source>
        <translation>Nuevo número de filas:</translation>
    </message>
    <message>
        <source>New number of rows</source>
        <translation>Nuevo número de filas</translation>
    </message>
    <message>
        <source>Error filtering new rows entry: </source>
        <translation>Error al filtrar el nuevo número de filas: </translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Fijar</translation>
    </message>
    <message>
        <source>Restore &quot;Factory&quot; Defaults</source>
        <translation>Restaurar valores &quot;de fábrica&quot;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Error setting table font: </source>
        <translation>Error al fijar la fuente de la tabla: </translation>
    </message>
    <message>
        <source>Error setting printer font: </source>
        <translation>Error al fijar la fuente de la impresora: </translation>
    </message>
    <message>
        <source>Type the number of rows in digits, for example 500</source>
        <translation>Escriba el número de filas en cifras, por ejemplo 500</translation>
    </message>
    <message>
        <source>The minimum number of rows is 6</source>
        <translation>El número mínimo de filas es 6</translation>
    </message>
    <message>
        <source>The maximum number of rows is 2000</source>
        <translation>El número máximo de filas es 2000</translation>
    </message>
    <message>
        <source>Error setting new rows: </source>
        <translation>Error al fijar el nuevo número de filas: </translation>
    </message>
    <message>
        <source>Error saving advanced setup settings to disk: </source>
        <translation>Error al guardar la configuración avanzada: </translation>
    </message>
    <message>
        <source>Error loading default setup data: </source>
        <translation>Error al cargar los datos de configuración: </translation>
    </message>
    <message>
        <source>Error loading advanced setup data: </source>
        <translation>Error al cargar la configuración avanzada: </translation>
    </message>
    <message>
        <source>Error loading column widths: </source>
        <translation>Error al cargar los anchos de columna: </translation>
    </message>
    <message>
        <source>).  Will use default settings instead.</source>
        <translation>).  Se usará la configuración predeterminada.</translation>
    </message>
    <message>
        <source>Tukan Setup</source>
        <translation>Configuración de Tukan</translation>
    </message>
    <message>
        <source>Error loading Setup form: </source>
        <translation>Error al cargar el formulario de configuración: </translation>
    </message>
    <message>
        <source>Default Vehicle</source>
        <translation>Vehículo predeterminado</translation>
    </message>
    <message>
        <source>Last &quot;Save Data&quot;</source>
        <translation>Último &quot;Guardar datos&quot;</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Default Mode</source>
        <translation>Tabla predeterminada</translation>
    </message>
    <message>
        <source>Gasoline</source>
        <translation>Gasolina</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Mantenimiento</translation>
    </message>
    <message>
        <source>Insurance</source>
        <translation>Seguro</translation>
    </message>
    <message>
        <source>DMV</source>
        <translation>matriculación</translation>
    </message>
    <message>
        <source>Purchase</source>
        <translation>Compra</translation>
    </message>
    <message>
        <source>&quot;Other&quot; Expenses</source>
        <translation>Gastos &quot;Otros&quot;</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Recordatorios</translation>
    </message>
    <message>
        <source>Due soon within</source>
        <translation>Pronto dentro de</translation>
    </message>
    <message>
        <source>Reminders due soon within days</source>
        <translation>Recordatorios pronto dentro de días</translation>
    </message>
    <message>
        <source>days or</source>
        <translation>días o</translation>
    </message>
    <message>
        <source>Color...</source>
        <translation>Color...</translation>
    </message>
    <message>
        <source>Advanced Settings...</source>
        <translation>Ajustes avanzados...</translation>
    </message>
    <message>
        <source>Tukan</source>
        <translation>Tukan</translation>
    </message>
    <message>
        <source>Error loading default data: </source>
        <translation>Error al cargar los datos predeterminados: </translation>
    </message>
    <message>
        <source>Error setting color: </source>
        <translation>Error al fijar el color: </translation>
    </message>
    <message>
        <source>Error saving column widths to disk: </source>
        <translation>Error al guardar los anchos de columna: </translation>
    </message>
    <message>
        <source>Error saving settings to disk: </source>
        <translation>Error al guardar los ajustes: </translation>
    </message>
    <message>
        <source>Reminders due soon within %1</source>
        <translation>Recordatorios pronto dentro de %1</translation>
    </message>
    <message>
        <source>Tukan speaks %1 from its next start; the graphs and the help opened from now on speak it already.</source>
        <translation>Tukan habla %1 desde su próximo inicio; los gráficos y la ayuda que se abran a partir de ahora ya lo hablan.</translation>
    </message>
    <message>
        <source>Tukan speaks the desktop&apos;s language, %1, from its next start; the graphs and the help opened from now on speak it already.</source>
        <translation>Tukan habla el idioma del escritorio, %1, desde su próximo inicio; los gráficos y la ayuda que se abran a partir de ahora ya lo hablan.</translation>
    </message>
    <message>
        <source>The last one used</source>
        <translation>El último usado</translation>
    </message>
    <message>
        <source>Tukan shows it from its next start, the graphs and the help at once.</source>
        <translation>Tukan lo muestra desde su próximo inicio; los gráficos y la ayuda, enseguida.</translation>
    </message>
</context>
<context>
    <name>SharedFolder</name>
    <message>
        <source>The lock file %1 had been deleted from this data folder while Tukan was using it (a sync tool may have done so). Tukan has put it back, so that a Tukan started here finds the folder in use.</source>
        <translation>El archivo de bloqueo %1 se borró de esta carpeta de datos mientras Tukan la usaba (quizá una herramienta de sincronización). Tukan lo ha repuesto, para que un Tukan iniciado aquí encuentre la carpeta en uso.</translation>
    </message>
    <message>
        <source>This data folder is read-only: Tukan may not write there (%1):<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>Open it read-only (nothing can be saved), or quit?</source>
        <translation>Esta carpeta de datos es de solo lectura: Tukan no puede escribir en ella (%1):
%2

¿Abrirla en solo lectura (no se puede guardar nada) o salir?</translation>
    </message>
    <message>
        <source>Open Read-Only</source>
        <translation>Abrir en solo lectura</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Another Tukan (%1) is using this data folder:<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>Its lock was written %3 ago on another computer, so this one cannot tell whether that Tukan still runs. Open the folder read-only (nothing can be saved), take it over, or quit?<byte value="xd"/><byte value="xd"/>Take over only when that Tukan has ended: two Tukans saving into one folder replace each other&apos;s changes. A lock not written for a day is taken over without asking.</source>
        <translation>Otro Tukan (%1) está usando esta carpeta de datos:
%2

Su bloqueo se escribió hace %3 en otro ordenador, así que este no puede saber si ese Tukan sigue abierto. ¿Abrir la carpeta en solo lectura (no se puede guardar nada), tomar el control o salir?

Tome el control solo cuando ese Tukan haya terminado: dos Tukan que guardan en una carpeta sustituyen los cambios del otro. Un bloqueo que no se escribe en un día se toma sin preguntar.</translation>
    </message>
    <message>
        <source>Take Over</source>
        <translation>Tomar el control</translation>
    </message>
    <message>
        <source>Another Tukan is using this data folder:<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Open it read-only (nothing can be saved), or quit?</source>
        <translation>Otro Tukan está usando esta carpeta de datos:
%1

¿Abrirla en solo lectura (no se puede guardar nada) o salir?</translation>
    </message>
    <message>
        <source>Another Tukan (%1) is using this data folder:<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>Open it read-only (nothing can be saved), or quit?</source>
        <translation>Otro Tukan (%1) está usando esta carpeta de datos:
%2

¿Abrirla en solo lectura (no se puede guardar nada) o salir?</translation>
    </message>
    <message>
        <source>Another Tukan (%1) took over this data folder</source>
        <translation>Otro Tukan (%1) tomó el control de esta carpeta de datos</translation>
    </message>
    <message>
        <source>%1, so nothing was saved.<byte value="xd"/>To save here, quit this Tukan, end the other one, and start Tukan again.</source>
        <translation>%1, así que no se guardó nada.
Para guardar aquí, salga de este Tukan, cierre el otro y vuelva a iniciar Tukan.</translation>
    </message>
    <message>
        <source>nothing new</source>
        <translation>nada nuevo</translation>
    </message>
    <message>
        <source>%1 could not be merged into %2: %3 (Error # %4). It stays beside it, and the next start tries again.</source>
        <translation>%1 no se pudo fusionar en %2: %3 (Error # %4). Se queda a su lado, y el próximo inicio lo vuelve a intentar.</translation>
    </message>
    <message>
        <source>%1 stays as it is; its copy %2 is kept in the history.</source>
        <translation>%1 se queda como está; su copia %2 se conserva en el historial.</translation>
    </message>
    <message>
        <source>Merged %1 into %2 (%3); the copy is kept in the history.</source>
        <translation>%1 fusionado en %2 (%3); la copia se conserva en el historial.</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Fusionar</translation>
    </message>
    <message>
        <source>Your unsaved edits are merged with it when you save.</source>
        <translation>Sus cambios sin guardar se fusionan con él al guardar.</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2) was changed by another program after Tukan read it, and %n row was changed both there and here.<byte value="xd"/><byte value="xd"/>Keep Both: save the changes of both, with both versions of that row.<byte value="xd"/>Choose...: show that row side by side, to choose.<byte value="xd"/>Reload: %3.<byte value="xd"/>Cancel: save nothing now.</source>
        <comment>%1 (%2) was changed by another program after Tukan read it, and %n rows were changed both there and here.<byte value="xd"/><byte value="xd"/>Keep Both: save the changes of both, with both versions of those rows.<byte value="xd"/>Choose...: show those rows side by side, to choose.<byte value="xd"/>Reload: %3.<byte value="xd"/>Cancel: save nothing now.</comment>
        <translation>
            <numerusform>Otro programa cambió %1 (%2) después de que Tukan lo leyera, y %n fila cambió allí y aquí.

Conservar ambos: guardar los cambios de ambos, con las dos versiones de esa fila.
Elegir...: mostrar esa fila lado a lado, para elegir.
Recargar: %3.
Cancelar: no guardar nada ahora.</numerusform>
            <numerusform>Otro programa cambió %1 (%2) después de que Tukan lo leyera, y %n filas cambiaron allí y aquí.

Conservar ambos: guardar los cambios de ambos, con las dos versiones de esas filas.
Elegir...: mostrar esas filas lado a lado, para elegir.
Recargar: %3.
Cancelar: no guardar nada ahora.</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep Both</source>
        <translation>Conservar ambos</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Elegir...</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recargar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1 was changed by another program after Tukan read it. Choose what to keep of each row changed both there and here:</source>
        <translation>Otro programa cambió %1 después de que Tukan lo leyera. Elija qué conservar de cada fila cambiada allí y aquí:</translation>
    </message>
    <message>
        <source>Here (not saved yet)</source>
        <translation>Aquí (aún sin guardar)</translation>
    </message>
    <message>
        <source>Saved by the other program</source>
        <translation>Guardado por el otro programa</translation>
    </message>
    <message>
        <source>merged with the changes another program saved meanwhile (%1)</source>
        <translation>fusionado con los cambios que otro programa guardó entretanto (%1)</translation>
    </message>
    <message>
        <source>(removed)</source>
        <translation>(eliminado)</translation>
    </message>
    <message>
        <source>Tukan - Rows Changed on Both Sides: %1</source>
        <translation>Tukan - Filas cambiadas en ambos lados: %1</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Conservar</translation>
    </message>
    <message>
        <source>Keep This One</source>
        <translation>Conservar esta</translation>
    </message>
    <message>
        <source>Remove It</source>
        <translation>Quitarla</translation>
    </message>
    <message>
        <source>Keep The Other</source>
        <translation>Conservar la otra</translation>
    </message>
    <message>
        <source>What to keep of row %1</source>
        <translation>Qué conservar de la fila %1</translation>
    </message>
    <message>
        <source>Keep These</source>
        <translation>Conservar estas</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>process %1 on %2</source>
        <translation>proceso %1 en %2</translation>
    </message>
    <message>
        <source>less than a minute</source>
        <translation>menos de un minuto</translation>
    </message>
    <message numerus="yes">
        <source>%n minute</source>
        <comment>%n minutes</comment>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <comment>%n hours</comment>
        <translation>
            <numerusform>%n hora</numerusform>
            <numerusform>%n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day</source>
        <comment>%n days</comment>
        <translation>
            <numerusform>%n día</numerusform>
            <numerusform>%n días</numerusform>
        </translation>
    </message>
    <message>
        <source>Tukan Warning</source>
        <translation>Aviso de Tukan</translation>
    </message>
    <message>
        <source>%1 (%2) was changed by another program after Tukan read it.<byte value="xd"/><byte value="xd"/>Keep Both: save yours together with what the other program saved; its version stays in the history (Earlier Versions...).<byte value="xd"/>Reload: %3.<byte value="xd"/>Cancel: save nothing now.</source>
        <translation>%1 (%2) fue modificado por otro programa después de que Tukan lo leyera.<byte value="xd"/><byte value="xd"/>Conservar ambos: guardar lo suyo junto con lo que guardó el otro programa; su versión queda en el historial (Versiones anteriores...).<byte value="xd"/>Recargar: %3.<byte value="xd"/>Cancelar: no guardar nada ahora.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Tukan Warning</source>
        <translation>Aviso de Tukan</translation>
    </message>
    <message>
        <source>Error starting Tukan: </source>
        <translation>Error al iniciar Tukan: </translation>
    </message>
    <message>
        <source>Error loading default settings: </source>
        <translation>Error al cargar la configuración predeterminada: </translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Error starting statistics form: </source>
        <translation>Error al iniciar el formulario de estadísticas: </translation>
    </message>
    <message>
        <source>Error recalculating statistics: </source>
        <translation>Error al recalcular las estadísticas: </translation>
    </message>
    <message>
        <source>Recalculate</source>
        <translation>Recalcular</translation>
    </message>
    <message>
        <source>Error switching statistics tables: </source>
        <translation>Error al cambiar las tablas de estadísticas: </translation>
    </message>
    <message>
        <source>Error with summary line eliminator: </source>
        <translation>Error del eliminador de líneas del resumen: </translation>
    </message>
    <message>
        <source>Error setting line eliminator: </source>
        <translation>Error al fijar el eliminador de líneas: </translation>
    </message>
    <message>
        <source>Error with statistics form: </source>
        <translation>Error del formulario de estadísticas: </translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source># of Entries</source>
        <translation>N.º de entradas</translation>
    </message>
    <message>
        <source> Avg. </source>
        <translation> Media </translation>
    </message>
    <message>
        <source> High </source>
        <translation> Máx. </translation>
    </message>
    <message>
        <source> Low </source>
        <translation> Mín. </translation>
    </message>
    <message>
        <source>Printer cancellation or error.  Cancelling print request...</source>
        <translation>Cancelación o error de la impresora.  Cancelando la impresión...</translation>
    </message>
    <message>
        <source>Other Expenses:</source>
        <translation>Otros gastos:</translation>
    </message>
    <message>
        <source>Statistics for: %1, License Plate %2</source>
        <translation>Estadísticas de: %1, matrícula %2</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation>Impreso el %1</translation>
    </message>
    <message>
        <source>Printed at %1 pt instead of %2 pt to fit every figure.</source>
        <translation>Impreso a %1 pt en lugar de %2 pt para que quepan todos los valores.</translation>
    </message>
    <message>
        <source>Starting Date: </source>
        <translation>Fecha inicial: </translation>
    </message>
    <message>
        <source>Ending Date: </source>
        <translation>Fecha final: </translation>
    </message>
    <message>
        <source>Total Months: </source>
        <translation>Total de meses: </translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>Annual History</source>
        <translation>Historial anual</translation>
    </message>
    <message>
        <source>&quot;Fillup&quot; Stats:</source>
        <translation>Datos por &quot;repostaje&quot;:</translation>
    </message>
    <message>
        <source>Error printing statistics: </source>
        <translation>Error al imprimir las estadísticas: </translation>
    </message>
    <message>
        <source>Error preparing to print: </source>
        <translation>Error al preparar la impresión: </translation>
    </message>
    <message>
        <source>Selected printer font: %1, is invalid for this printer.  Will attempt to use `Roman&apos;...</source>
        <translation>La fuente de impresora elegida, %1, no es válida para esta impresora.  Se intentará usar `Roman&apos;...</translation>
    </message>
    <message>
        <source>`Roman&apos; font is invalid for this printer.  Will use printer&apos;s default font.</source>
        <translation>La fuente `Roman&apos; no es válida para esta impresora.  Se usará la fuente predeterminada de la impresora.</translation>
    </message>
    <message>
        <source>Left out of the totals</source>
        <translation>Excluido de los totales</translation>
    </message>
    <message>
        <source>ending year</source>
        <translation>año final</translation>
    </message>
    <message>
        <source>ending year - %1</source>
        <translation>año final - %1</translation>
    </message>
    <message>
        <source>Tukan Statistics</source>
        <translation>Estadísticas de Tukan</translation>
    </message>
    <message>
        <source>%1 (the worst)</source>
        <translation>%1 (el peor)</translation>
    </message>
    <message>
        <source>%1 (the best)</source>
        <translation>%1 (el mejor)</translation>
    </message>
    <message>
        <source>Vehicle name</source>
        <translation>Nombre del vehículo</translation>
    </message>
    <message>
        <source>Calculating Statistics...</source>
        <translation>Calculando estadísticas...</translation>
    </message>
    <message>
        <source>Percent finished</source>
        <translation>Porcentaje completado</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimir...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Starting Date:</source>
        <translation>Fecha inicial:</translation>
    </message>
    <message>
        <source>Ending Date:</source>
        <translation>Fecha final:</translation>
    </message>
    <message>
        <source>Error with Ending Date key filter: </source>
        <translation>Error del filtro de teclado de la fecha final: </translation>
    </message>
    <message>
        <source>Total Months:</source>
        <translation>Total de meses:</translation>
    </message>
    <message>
        <source>Overall Summary</source>
        <translation>Resumen general</translation>
    </message>
    <message>
        <source>Count %1 in the summary totals</source>
        <translation>Contar %1 en los totales del resumen</translation>
    </message>
    <message>
        <source>Annual History year of column %1</source>
        <translation>Año de la columna %1 del historial anual</translation>
    </message>
    <message>
        <source>Count %1 in the annual history totals</source>
        <translation>Contar %1 en los totales del historial anual</translation>
    </message>
    <message>
        <source>Total # of Entries:</source>
        <translation>N.º total de entradas:</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>Avg./ Year</source>
        <translation>Media/ año</translation>
    </message>
    <message>
        <source>Avg./Month:</source>
        <translation>Media/mes:</translation>
    </message>
    <message>
        <source>Avg./Week:</source>
        <translation>Media/semana:</translation>
    </message>
    <message>
        <source>Avg.</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Máx.</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Mín.</translation>
    </message>
    <message>
        <source>Annual History %1 %2</source>
        <translation>Historial anual %1 %2</translation>
    </message>
    <message>
        <source>Error calculating statistics for Insurance:</source>
        <translation>Error al calcular las estadísticas de seguro:</translation>
    </message>
    <message>
        <source>Error calculating statistics for DMV Charges:</source>
        <translation>Error al calcular las estadísticas de matriculación:</translation>
    </message>
    <message>
        <source>Error calculating statistics for Purchase Expenses:</source>
        <translation>Error al calcular las estadísticas de compra:</translation>
    </message>
    <message>
        <source>Error calculating statistics for Other Expenses:</source>
        <translation>Error al calcular las estadísticas de otros gastos:</translation>
    </message>
    <message>
        <source>Tukan error calculating dates &amp; mileages: </source>
        <translation>Error de Tukan al calcular fechas y kilometrajes: </translation>
    </message>
    <message>
        <source>A starting date must be entered</source>
        <translation>Hay que escribir una fecha inicial</translation>
    </message>
    <message>
        <source>And ending date must be entered</source>
        <translation>Hay que escribir una fecha final</translation>
    </message>
    <message>
        <source>A starting mileage must be entered</source>
        <translation>Hay que escribir un kilometraje inicial</translation>
    </message>
    <message>
        <source>An ending mileage must be entered</source>
        <translation>Hay que escribir un kilometraje final</translation>
    </message>
    <message>
        <source>Starting mileage is not in a valid format</source>
        <translation>El kilometraje inicial no tiene un formato válido</translation>
    </message>
    <message>
        <source>Starting date is not in a valid format. %1</source>
        <translation>La fecha inicial no tiene un formato válido. %1</translation>
    </message>
    <message>
        <source>Ending mileage is not in a valid format</source>
        <translation>El kilometraje final no tiene un formato válido</translation>
    </message>
    <message>
        <source>Ending date is not in a valid format. %1</source>
        <translation>La fecha final no tiene un formato válido. %1</translation>
    </message>
    <message>
        <source>Ending date must succeed starting date</source>
        <translation>La fecha final debe ser posterior a la inicial</translation>
    </message>
    <message>
        <source>Ending mileage must succeed starting mileage</source>
        <translation>El kilometraje final debe ser mayor que el inicial</translation>
    </message>
    <message>
        <source>Error testing range constraints: </source>
        <translation>Error al comprobar los límites del intervalo: </translation>
    </message>
    <message>
        <source>Error attempting to determine ending mileage: </source>
        <translation>Error al determinar el kilometraje final: </translation>
    </message>
    <message>
        <source>Error calculating gasoline statistics: </source>
        <translation>Error al calcular las estadísticas de repostajes: </translation>
    </message>
    <message>
        <source>Error calculating maintenance statistics: </source>
        <translation>Error al calcular las estadísticas de mantenimiento: </translation>
    </message>
    <message>
        <source>Error tabulating summary table: </source>
        <translation>Error al tabular el resumen: </translation>
    </message>
    <message>
        <source>Error calculating annual history: </source>
        <translation>Error al calcular el historial anual: </translation>
    </message>
    <message>
        <source>Maintenance:</source>
        <translation>Mantenimiento:</translation>
    </message>
    <message>
        <source>Insurance:</source>
        <translation>Seguro:</translation>
    </message>
    <message>
        <source>DMV:</source>
        <translation>Matriculación:</translation>
    </message>
    <message>
        <source>Purchase:</source>
        <translation>Compra:</translation>
    </message>
    <message>
        <source>Totals:</source>
        <translation>Totales:</translation>
    </message>
    <message>
        <source>Share of the energy cost: %1 %</source>
        <translation>Parte del coste de energía: %1 %</translation>
    </message>
    <message>
        <source>%1 share of the energy cost in percent</source>
        <translation>Parte de %1 en el coste de energía en porcentaje</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1: Total # of Entries</source>
        <translation>%1: n.º total de entradas</translation>
    </message>
    <message>
        <source>Error calculating second energy statistics: </source>
        <translation>Error al calcular las estadísticas de la segunda energía: </translation>
    </message>
    <message>
        <source>Total [$]</source>
        <translation>Total [$]</translation>
    </message>
    <message>
        <source>Avg.[$]/Yr.</source>
        <translation>Media [$]/año</translation>
    </message>
    <message>
        <source>Avg.[$]/Mo.</source>
        <translation>Media [$]/mes</translation>
    </message>
    <message>
        <source>Avg.[$]/Wk.</source>
        <translation>Media [$]/sem.</translation>
    </message>
    <message>
        <source>Avg.[$]/[Mi.]</source>
        <translation>Media [$]/[Mi.]</translation>
    </message>
    <message>
        <source>Total [Gallons]:</source>
        <translation>Total [Gallons]:</translation>
    </message>
    <message>
        <source>Avg. [Gallons]/Year</source>
        <translation>Media [Gallons]/año</translation>
    </message>
    <message>
        <source>Starting [Mileage]: </source>
        <translation>[Mileage] inicial: </translation>
    </message>
    <message>
        <source>Ending [Mileage]: </source>
        <translation>[Mileage] final: </translation>
    </message>
    <message>
        <source>Total [Miles]: </source>
        <translation>Total [Miles]: </translation>
    </message>
    <message>
        <source>[Gallons] of [Gasoline] Used:</source>
        <translation>[Gallons] de [Gasoline] usados:</translation>
    </message>
    <message>
        <source>Avg. [Gallons]/Year:</source>
        <translation>Media [Gallons]/año:</translation>
    </message>
    <message>
        <source>Avg. [Gallons]/Mo.:</source>
        <translation>Media [Gallons]/mes:</translation>
    </message>
    <message>
        <source>Avg. [Gallons]/Wk.:</source>
        <translation>Media [Gallons]/sem.:</translation>
    </message>
    <message>
        <source>[Miles/Gallon]:</source>
        <translation>[Miles/Gallon]:</translation>
    </message>
    <message>
        <source>Cost/[Mile]:</source>
        <translation>Coste/[Mile]:</translation>
    </message>
    <message>
        <source>Cost/[Gallon]:</source>
        <translation>Coste/[Gallon]:</translation>
    </message>
    <message>
        <source>[MPG]: the lower figure is the better one, so High is the worst fill-up and Low the best.</source>
        <translation>[MPG]: la cifra más baja es la mejor, así que Máx. es el peor repostaje y Mín. el mejor.</translation>
    </message>
    <message>
        <source>Rows outside the range</source>
        <translation>Filas fuera del intervalo</translation>
    </message>
    <message>
        <source>&amp;Include Them</source>
        <translation>&amp;Incluirlas</translation>
    </message>
    <message>
        <source>[Gasoline]</source>
        <translation>[Gasoline]</translation>
    </message>
    <message>
        <source>Starting [Mileage]:</source>
        <translation>[Mileage] inicial:</translation>
    </message>
    <message>
        <source>Ending [Mileage]:</source>
        <translation>[Mileage] final:</translation>
    </message>
    <message>
        <source>Total [Miles]:</source>
        <translation>Total [Miles]:</translation>
    </message>
    <message>
        <source>Avg. [Miles] Per Year:</source>
        <translation>Media de [Miles] por año:</translation>
    </message>
    <message>
        <source>Avg. [Miles] Per Month:</source>
        <translation>Media de [Miles] por mes:</translation>
    </message>
    <message>
        <source>Avg. [Miles] Per Week:</source>
        <translation>Media de [Miles] por semana:</translation>
    </message>
    <message>
        <source>Both energies: Cost Per [Mile]:</source>
        <translation>Ambas energías: coste por [Mile]:</translation>
    </message>
    <message>
        <source>Both energies: Cost Per [Mile]</source>
        <translation>Ambas energías: coste por [Mile]</translation>
    </message>
    <message>
        <source>[Gasoline]: Total # of Entries</source>
        <translation>[Gasoline]: n.º total de entradas</translation>
    </message>
    <message>
        <source>[Gallons] Used</source>
        <translation>[Gallons] usados</translation>
    </message>
    <message>
        <source>[Gallons] Used: %1</source>
        <translation>[Gallons] usados: %1</translation>
    </message>
    <message>
        <source>[Miles Per Gallon]:</source>
        <translation>[Miles Per Gallon]:</translation>
    </message>
    <message>
        <source>Cost Per [Mile]:</source>
        <translation>Coste por [Mile]:</translation>
    </message>
    <message>
        <source>Cost Per [Gallon]:</source>
        <translation>Coste por [Gallon]:</translation>
    </message>
    <message>
        <source>maintenance</source>
        <translation>mantenimiento</translation>
    </message>
    <message>
        <source>insurance</source>
        <translation>seguro</translation>
    </message>
    <message>
        <source>DMV</source>
        <translation>matriculación</translation>
    </message>
    <message>
        <source>purchase</source>
        <translation>compra</translation>
    </message>
    <message>
        <source>other expense</source>
        <translation>otro gasto</translation>
    </message>
    <message>
        <source>before the start</source>
        <translation>antes del inicio</translation>
    </message>
    <message>
        <source>after the last fill-up</source>
        <translation>después del último repostaje</translation>
    </message>
    <message>
        <source>after the ending date</source>
        <translation>después de la fecha final</translation>
    </message>
    <message numerus="yes">
        <source>%n %1 row %2 is outside the range</source>
        <comment>%n %1 rows %2 are outside the range</comment>
        <translation>
            <numerusform>%n fila (%1) %2 está fuera del intervalo</numerusform>
            <numerusform>%n filas (%1) %2 están fuera del intervalo</numerusform>
        </translation>
    </message>
    <message>
        <source>[Gasoline]:</source>
        <translation>[Gasoline]:</translation>
    </message>
    <message>
        <source>Avg. [$]/Yr.</source>
        <translation>Media [$]/año</translation>
    </message>
    <message>
        <source>Avg. [$]/Mo.</source>
        <translation>Media [$]/mes</translation>
    </message>
    <message>
        <source>Avg. [$]/Wk.</source>
        <translation>Media [$]/sem.</translation>
    </message>
    <message>
        <source>Avg. [$]/[Mi.]</source>
        <translation>Media [$]/[Mi.]</translation>
    </message>
    <message>
        <source>Both energies: %1 %2; %3 %4 %, %5 %6 % of the energy cost.</source>
        <translation>Ambas energías: %1 %2; %3 %4 %, %5 %6 % del coste de energía.</translation>
    </message>
</context>
<context>
    <name>Storage</name>
    <message>
        <source>Error saving `last saved&apos; data to disk: </source>
        <translation>Error al guardar los datos de la última sesión: </translation>
    </message>
    <message>
        <source>Error loading `last saved&apos; data: </source>
        <translation>Error al cargar los datos de la última sesión: </translation>
    </message>
    <message>
        <source>Error loading `last saved&apos; vehicle</source>
        <translation>Error al cargar el vehículo de la última sesión</translation>
    </message>
    <message>
        <source>Error loading data: </source>
        <translation>Error al cargar los datos: </translation>
    </message>
    <message>
        <source>%1 holds more than %2 rows: only the first %2 are shown, and saving keeps the whole file as a backup.</source>
        <translation>%1 tiene más de %2 filas: solo se muestran las %2 primeras, y al guardar se conserva el archivo entero como copia de seguridad.</translation>
    </message>
    <message>
        <source>Error saving data to disk: </source>
        <translation>Error al guardar los datos: </translation>
    </message>
    <message>
        <source>the table shown</source>
        <translation>la tabla mostrada</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recargar</translation>
    </message>
    <message>
        <source>%1 had not loaded whole, so its old content was kept as %2.</source>
        <translation>%1 no se había cargado entero, así que su contenido anterior se guardó como %2.</translation>
    </message>
    <message>
        <source>Tukan Caution</source>
        <translation>Precaución de Tukan</translation>
    </message>
    <message>
        <source>Data has changed but has not been saved.<byte value="xd"/>Save the changes before exiting?</source>
        <translation>Los datos han cambiado pero no se han guardado.
¿Guardar los cambios antes de salir?</translation>
    </message>
    <message>
        <source>Tukan Warning</source>
        <translation>Aviso de Tukan</translation>
    </message>
</context>
<context>
    <name>Tables</name>
    <message>
        <source>Gasoline</source>
        <translation>Gasolina</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Mantenimiento</translation>
    </message>
    <message>
        <source>Insurance</source>
        <translation>Seguro</translation>
    </message>
    <message>
        <source>DMV</source>
        <translation>matriculación</translation>
    </message>
    <message>
        <source>Purchase</source>
        <translation>Compra</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>Second energy</source>
        <translation>Segunda energía</translation>
    </message>
</context>
<context>
    <name>Tools</name>
    <message>
        <source>Error testing filler data: </source>
        <translation>Error al comprobar los datos del rellenador: </translation>
    </message>
    <message>
        <source>&quot;Total Cost&quot; has not been entered</source>
        <translation>No se ha escrito el &quot;Coste total&quot;</translation>
    </message>
    <message>
        <source>Total Cost entry is in an invalid format</source>
        <translation>El coste total no tiene un formato válido</translation>
    </message>
    <message>
        <source>&quot;Starting Date&quot; has not been entered</source>
        <translation>No se ha escrito la &quot;Fecha inicial&quot;</translation>
    </message>
    <message>
        <source>Starting Date is invalid. %1</source>
        <translation>La fecha inicial no es válida. %1</translation>
    </message>
    <message>
        <source>Error: Starting date precedes starting date of vehicle</source>
        <translation>Error: la fecha inicial es anterior a la fecha de inicio del vehículo</translation>
    </message>
    <message>
        <source>&quot;Number of Months&quot; has not been entered</source>
        <translation>No se ha escrito el &quot;Número de meses&quot;</translation>
    </message>
    <message>
        <source>Number of months is in an invalid format</source>
        <translation>El número de meses no tiene un formato válido</translation>
    </message>
    <message>
        <source>Divide expense into %1 months?</source>
        <translation>¿Repartir el gasto en %1 meses?</translation>
    </message>
    <message>
        <source>Tukan Warning</source>
        <translation>Aviso de Tukan</translation>
    </message>
    <message>
        <source>Number of months must be greater than one</source>
        <translation>El número de meses debe ser mayor que uno</translation>
    </message>
    <message>
        <source>Error:  Number of rows necessary for this data exceeds the number of available rows in the table.</source>
        <translation>Error:  el número de filas necesario supera el de filas libres de la tabla.</translation>
    </message>
    <message>
        <source>Error creating filler data: </source>
        <translation>Error al crear los datos del rellenador: </translation>
    </message>
    <message>
        <source>Data not entered into table</source>
        <translation>Datos no introducidos en la tabla</translation>
    </message>
    <message>
        <source>).  Data not entered</source>
        <translation>).  Datos no introducidos</translation>
    </message>
    <message>
        <source>Table Filler Error: </source>
        <translation>Error del rellenador de tabla: </translation>
    </message>
    <message>
        <source>).  Will re-load origional data...</source>
        <translation>).  Se volverán a cargar los datos originales...</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Start Mileage</source>
        <translation>Kilometraje inicial</translation>
    </message>
    <message>
        <source>End Mileage</source>
        <translation>Kilometraje final</translation>
    </message>
    <message>
        <source>Gallons</source>
        <translation>Galones</translation>
    </message>
    <message>
        <source>Cost Per Gallon</source>
        <translation>Coste por galón</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>Millas</translation>
    </message>
    <message>
        <source>Miles Per Gallon</source>
        <translation>Millas por galón</translation>
    </message>
    <message>
        <source>Cost Per Mile</source>
        <translation>Coste por milla</translation>
    </message>
    <message>
        <source>Mileage</source>
        <translation>Kilometraje</translation>
    </message>
    <message>
        <source>Service Performed</source>
        <translation>Servicio realizado</translation>
    </message>
    <message>
        <source>Mechanic</source>
        <translation>Taller</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Coste</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Sort Maintenance Table By:</source>
        <translation>Ordenar la tabla de mantenimiento por:</translation>
    </message>
    <message>
        <source>Sort Insurance Table By:</source>
        <translation>Ordenar la tabla de seguro por:</translation>
    </message>
    <message>
        <source>Sort DMV Expenses Table By:</source>
        <translation>Ordenar la tabla de matriculación por:</translation>
    </message>
    <message>
        <source>Sort Purchase Expenses Table By:</source>
        <translation>Ordenar la tabla de compra por:</translation>
    </message>
    <message>
        <source>Sort `Other Expenses&apos; Table By:</source>
        <translation>Ordenar la tabla `Otros gastos&apos; por:</translation>
    </message>
    <message>
        <source>Sorted by %1, descending</source>
        <translation>Ordenado por %1, descendente</translation>
    </message>
    <message>
        <source>Sorted by %1, ascending</source>
        <translation>Ordenado por %1, ascendente</translation>
    </message>
    <message>
        <source>Error while preparing to sort table: </source>
        <translation>Error al preparar la ordenación de la tabla: </translation>
    </message>
    <message>
        <source>Note:  One or more of the dates is in an invalid format</source>
        <translation>Nota:  una o más fechas tienen un formato no válido</translation>
    </message>
    <message>
        <source>Note:  One or more of the numbers is in an invalid format</source>
        <translation>Nota:  uno o más números tienen un formato no válido</translation>
    </message>
    <message>
        <source>).  Table not sorted</source>
        <translation>).  Tabla no ordenada</translation>
    </message>
    <message>
        <source>Error during sorting: </source>
        <translation>Error al ordenar: </translation>
    </message>
    <message>
        <source>).  Will restore previous data.</source>
        <translation>).  Se restaurarán los datos anteriores.</translation>
    </message>
    <message>
        <source>Error preparing for sorting: </source>
        <translation>Error al preparar la ordenación: </translation>
    </message>
    <message>
        <source>).  Table not sorted.</source>
        <translation>).  Tabla no ordenada.</translation>
    </message>
    <message>
        <source>Data has changed and has not been saved (and will be lost if it isn&apos;t).  Save the changes first?</source>
        <translation>Los datos han cambiado y no se han guardado (y se perderán si no).  ¿Guardar antes los cambios?</translation>
    </message>
    <message>
        <source>Tukan Table Sorter</source>
        <translation>Ordenador de tablas de Tukan</translation>
    </message>
    <message>
        <source>Error setting up sorting form: </source>
        <translation>Error al preparar el formulario de ordenación: </translation>
    </message>
    <message>
        <source>Sort Type</source>
        <translation>Tipo de orden</translation>
    </message>
    <message>
        <source>Descending Sort</source>
        <translation>Orden descendente</translation>
    </message>
    <message>
        <source>Ascending Sort</source>
        <translation>Orden ascendente</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Ordenar</translation>
    </message>
    <message>
        <source>Error with table sorter: </source>
        <translation>Error del ordenador de tablas: </translation>
    </message>
    <message>
        <source>Tukan Table Filler</source>
        <translation>Rellenador de tablas de Tukan</translation>
    </message>
    <message>
        <source>Expense Description:</source>
        <translation>Descripción del gasto:</translation>
    </message>
    <message>
        <source>Total Cost:</source>
        <translation>Coste total:</translation>
    </message>
    <message>
        <source>Starting Date:</source>
        <translation>Fecha inicial:</translation>
    </message>
    <message>
        <source>Number of Months:</source>
        <translation>Número de meses:</translation>
    </message>
    <message>
        <source>Monthly Expense:</source>
        <translation>Gasto mensual:</translation>
    </message>
    <message>
        <source>Monthly Expense</source>
        <translation>Gasto mensual</translation>
    </message>
    <message>
        <source>Test Data</source>
        <translation>Probar datos</translation>
    </message>
    <message>
        <source>Enter Data Into Table</source>
        <translation>Introducir datos en la tabla</translation>
    </message>
    <message>
        <source>Table Filler</source>
        <translation>Rellenador de tabla</translation>
    </message>
    <message>
        <source>Error filtering input: %1 (Error #%2%3)</source>
        <translation>Error al filtrar la entrada: %1 (Error #%2%3)</translation>
    </message>
    <message>
        <source>Sort [Gasoline] Table By:</source>
        <translation>Ordenar la tabla de [Gasoline] por:</translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message>
        <source>Tukan:  Export to CSV</source>
        <translation>Tukan:  Exportar a CSV</translation>
    </message>
    <message>
        <source>All six tables and the reminders</source>
        <translation>Las seis tablas y los recordatorios</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Carpeta:</translation>
    </message>
    <message>
        <source>Only rows dated from</source>
        <translation>Solo filas con fecha desde</translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Mark the files as UTF-8 for spreadsheets (byte-order mark)</source>
        <translation>Marcar los archivos como UTF-8 para hojas de cálculo (marca de orden de bytes)</translation>
    </message>
    <message>
        <source>Copy the attached receipts into a folder beside them</source>
        <translation>Copiar los justificantes adjuntos en una carpeta al lado</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Export to</source>
        <translation>Exportar a</translation>
    </message>
    <message>
        <source>Error exporting tables: </source>
        <translation>Error al exportar las tablas: </translation>
    </message>
    <message>
        <source>There is no folder %1.</source>
        <translation>No existe la carpeta %1.</translation>
    </message>
    <message>
        <source>Tukan Warning</source>
        <translation>Aviso de Tukan</translation>
    </message>
    <message>
        <source>Tukan</source>
        <translation>Tukan</translation>
    </message>
    <message>
        <source>Tukan:  Import History</source>
        <translation>Tukan:  Importar historial</translation>
    </message>
    <message>
        <source>File format</source>
        <translation>Formato del archivo</translation>
    </message>
    <message>
        <source>Encoding of the file</source>
        <translation>Codificación del archivo</translation>
    </message>
    <message>
        <source>Field separator of the file</source>
        <translation>Separador de campos del archivo</translation>
    </message>
    <message>
        <source>Decimal mark</source>
        <translation>Separador decimal</translation>
    </message>
    <message>
        <source>Point (12.5)</source>
        <translation>Punto (12.5)</translation>
    </message>
    <message>
        <source>Comma (12,5)</source>
        <translation>Coma (12,5)</translation>
    </message>
    <message>
        <source>Date order</source>
        <translation>Orden de las fechas</translation>
    </message>
    <message>
        <source>Distance unit of the file</source>
        <translation>Unidad de distancia del archivo</translation>
    </message>
    <message>
        <source>Volume unit of the file</source>
        <translation>Unidad de volumen del archivo</translation>
    </message>
    <message>
        <source>Vehicle in the file</source>
        <translation>Vehículo del archivo</translation>
    </message>
    <message>
        <source>File format:</source>
        <translation>Formato del archivo:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Codificación:</translation>
    </message>
    <message>
        <source>Separator:</source>
        <translation>Separador:</translation>
    </message>
    <message>
        <source>Decimal mark:</source>
        <translation>Separador decimal:</translation>
    </message>
    <message>
        <source>Date order:</source>
        <translation>Orden de las fechas:</translation>
    </message>
    <message>
        <source>Distances in:</source>
        <translation>Distancias en:</translation>
    </message>
    <message>
        <source>Volumes in:</source>
        <translation>Volúmenes en:</translation>
    </message>
    <message>
        <source>Vehicle in the file:</source>
        <translation>Vehículo del archivo:</translation>
    </message>
    <message>
        <source>Categories go to</source>
        <translation>Las categorías van a</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Columnas</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Column of the file</source>
        <translation>Columna del archivo</translation>
    </message>
    <message>
        <source>What the import would do</source>
        <translation>Lo que haría la importación</translation>
    </message>
    <message>
        <source>What the import converts into the vehicle&apos;s units</source>
        <translation>Lo que la importación convierte a las unidades del vehículo</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <source>(choose: the dates fit both)</source>
        <translation>(elegir: las fechas encajan en ambos)</translation>
    </message>
    <message>
        <source>Month first (m/d/y)</source>
        <translation>Mes primero (m/d/y)</translation>
    </message>
    <message>
        <source>Day first (d/m/y)</source>
        <translation>Día primero (d/m/y)</translation>
    </message>
    <message>
        <source>Table for %1</source>
        <translation>Tabla para %1</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ninguna)</translation>
    </message>
    <message>
        <source>Error reading the file: </source>
        <translation>Error al leer el archivo: </translation>
    </message>
    <message>
        <source>Source lines (%1)</source>
        <translation>Líneas de origen (%1)</translation>
    </message>
    <message>
        <source>%1 new rows (%2 with a warning), %3 already in the tables, %4 skipped.</source>
        <translation>%1 filas nuevas (%2 con aviso), %3 ya en las tablas, %4 omitidas.</translation>
    </message>
    <message>
        <source> Choose the date order: the file&apos;s dates fit both.</source>
        <translation> Elija el orden de las fechas: las fechas del archivo encajan en ambos.</translation>
    </message>
    <message>
        <source> The file does not name its units: check them.</source>
        <translation> El archivo no indica sus unidades: compruébelas.</translation>
    </message>
    <message>
        <source>Error importing history: </source>
        <translation>Error al importar el historial: </translation>
    </message>
    <message>
        <source>Tukan:  Import Report</source>
        <translation>Tukan:  Informe de importación</translation>
    </message>
    <message>
        <source>Report of the import</source>
        <translation>Informe de la importación</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>C&amp;opiar</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>&amp;Guardar como...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Error saving the report: </source>
        <translation>Error al guardar el informe: </translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Guardar informe</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Becomes</source>
        <translation>Se convierte en</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Por qué</translation>
    </message>
    <message>
        <source>Import History</source>
        <translation>Importar historial</translation>
    </message>
    <message>
        <source>Error importing history from `%1&apos;: </source>
        <translation>Error al importar el historial de `%1&apos;: </translation>
    </message>
    <message>
        <source>%1 is not a file that can be imported: only regular files can.</source>
        <translation>%1 no es un archivo que se pueda importar: solo se pueden los archivos normales.</translation>
    </message>
    <message>
        <source>The file is too large to be a logbook&apos;s export.</source>
        <translation>El archivo es demasiado grande para ser la exportación de un cuaderno.</translation>
    </message>
    <message>
        <source>&amp;Import History...</source>
        <translation>&amp;Importar historial...</translation>
    </message>
    <message>
        <source>&amp;Export to CSV...</source>
        <translation>&amp;Exportar a CSV...</translation>
    </message>
    <message>
        <source>Error setting the vehicle&apos;s energy: </source>
        <translation>Error al fijar la energía del vehículo: </translation>
    </message>
    <message>
        <source>The file holds fill-ups of %1, which %2 does not run on. Make it &quot;%3&quot;, so that they have a table of their own?</source>
        <translation>El archivo tiene repostajes de %1, con el que %2 no funciona. ¿Ponerlo como &quot;%3&quot;, para que tengan su propia tabla?</translation>
    </message>
    <message>
        <source>Plain numbers, as any program reads them back: %1 and %2, commas between the fields</source>
        <translation>Números simples, como cualquier programa los vuelve a leer: %1 y %2, comas entre los campos</translation>
    </message>
    <message>
        <source>As this vehicle writes numbers, for a spreadsheet: %1 and %2, semicolons between the fields</source>
        <translation>Como este vehículo escribe los números, para una hoja de cálculo: %1 y %2, punto y coma entre los campos</translation>
    </message>
    <message>
        <source>As this vehicle writes numbers, for a spreadsheet: %1 and %2, commas between the fields</source>
        <translation>Como este vehículo escribe los números, para una hoja de cálculo: %1 y %2, comas entre los campos</translation>
    </message>
    <message>
        <source>The open table: %1</source>
        <translation>La tabla abierta: %1</translation>
    </message>
    <message>
        <source>The open table</source>
        <translation>La tabla abierta</translation>
    </message>
    <message>
        <source>Numbers and dates</source>
        <translation>Números y fechas</translation>
    </message>
    <message>
        <source>These files are there already:%1<byte value="xd"/>Replace them?</source>
        <translation>Estos archivos ya existen:%1<byte value="xd"/>¿Reemplazarlos?</translation>
    </message>
    <message>
        <source>Not every table was exported:<byte value="xd"/>%1</source>
        <translation>No se exportaron todas las tablas:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Exported to %1:<byte value="xd"/>%2</source>
        <translation>Exportado a %1:<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>semicolon</source>
        <translation>punto y coma</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>tabulador</translation>
    </message>
    <message>
        <source>comma</source>
        <translation>coma</translation>
    </message>
    <message>
        <source>Column for %1</source>
        <translation>Columna para %1</translation>
    </message>
    <message>
        <source>%1 (%2) refused</source>
        <translation>%1 (%2) rechazada</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Refused: %1.</source>
        <translation>Rechazada: %1.</translation>
    </message>
    <message>
        <source>The file&apos;s dates fit both orders: they are read as %1, the vehicle&apos;s order, in which Tukan wrote them.</source>
        <translation>Las fechas del archivo encajan en ambos órdenes: se leen como %1, el orden del vehículo, en el que Tukan las escribió.</translation>
    </message>
    <message>
        <source>Logbook files (*.csv *.txt);;All files (*)</source>
        <translation>Archivos de registro (*.csv *.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Vehicle</source>
        <translation>Vehículo</translation>
    </message>
    <message>
        <source>Odometer</source>
        <translation>Kilometraje</translation>
    </message>
    <message>
        <source>Trip distance</source>
        <translation>Distancia del trayecto</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>Precio por unidad</translation>
    </message>
    <message>
        <source>Total cost</source>
        <translation>Coste total</translation>
    </message>
    <message>
        <source>Partial fill-up</source>
        <translation>Repostaje parcial</translation>
    </message>
    <message>
        <source>Full tank</source>
        <translation>Depósito lleno</translation>
    </message>
    <message>
        <source>Missed fill-up</source>
        <translation>Repostaje omitido</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Gasolinera</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message numerus="yes">
        <source>The file names %n attached file for rows already in the tables: Import attaches it to them.</source>
        <comment>The file names %n attached files for rows already in the tables: Import attaches them.</comment>
        <translation>
            <numerusform>El archivo nombra %n adjunto para filas que ya están en las tablas: Importar se lo adjunta.</numerusform>
            <numerusform>El archivo nombra %n adjuntos para filas que ya están en las tablas: Importar se los adjunta.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n attached file named in the file is on its row now.</source>
        <comment>%n attached files named in the file are on their rows now.</comment>
        <translation>
            <numerusform>%n adjunto nombrado en el archivo está ahora en su fila.</numerusform>
            <numerusform>%n adjuntos nombrados en el archivo están ahora en sus filas.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>Gasoline</source>
        <translation>Gasolina</translation>
    </message>
    <message>
        <source>Diesel</source>
        <translation>Diésel</translation>
    </message>
    <message>
        <source>Electricity</source>
        <translation>Electricidad</translation>
    </message>
    <message>
        <source>Imp. Gal.</source>
        <translation>Gal. imp.</translation>
    </message>
    <message>
        <source>Imp. Gallons</source>
        <translation>Galones imp.</translation>
    </message>
    <message>
        <source>Litres</source>
        <translation>Litros</translation>
    </message>
    <message>
        <source>Imp. Gallon</source>
        <translation>Galón imp.</translation>
    </message>
    <message>
        <source>Litre</source>
        <translation>Litro</translation>
    </message>
    <message>
        <source>Miles Per Gallon</source>
        <translation>Millas por galón</translation>
    </message>
    <message>
        <source>Miles/Gallon</source>
        <translation>Millas/galón</translation>
    </message>
    <message>
        <source>MPG</source>
        <translation>MPG</translation>
    </message>
    <message>
        <source>M.P.G.</source>
        <translation>M.P.G.</translation>
    </message>
    <message>
        <source>Gallons</source>
        <translation>Galones</translation>
    </message>
    <message>
        <source>Gallon</source>
        <translation>Galón</translation>
    </message>
    <message>
        <source>Gal.</source>
        <translation>Gal.</translation>
    </message>
    <message>
        <source>Mileage</source>
        <translation>Kilometraje</translation>
    </message>
    <message>
        <source>Odometer</source>
        <translation>Kilometraje</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>Millas</translation>
    </message>
    <message>
        <source>Mile</source>
        <translation>Milla</translation>
    </message>
    <message>
        <source>Mi.</source>
        <translation>Mi.</translation>
    </message>
    <message>
        <source>month/day/year, for example 4/15/25</source>
        <translation>mes/día/año, por ejemplo 4/15/25</translation>
    </message>
    <message>
        <source>day/month/year, for example 15/4/25</source>
        <translation>día/mes/año, por ejemplo 15/4/25</translation>
    </message>
    <message>
        <source>year-month-day, for example 2025-04-15</source>
        <translation>año-mes-día, por ejemplo 2025-04-15</translation>
    </message>
    <message>
        <source>gasoline</source>
        <translation>gasolina</translation>
    </message>
    <message>
        <source>diesel</source>
        <translation>diésel</translation>
    </message>
    <message>
        <source>electricity</source>
        <translation>electricidad</translation>
    </message>
    <message>
        <source>miles</source>
        <translation>millas</translation>
    </message>
    <message>
        <source>mile</source>
        <translation>milla</translation>
    </message>
    <message>
        <source>Kilometres</source>
        <translation>Kilómetros</translation>
    </message>
    <message>
        <source>US gallons</source>
        <translation>Galones EE. UU.</translation>
    </message>
    <message>
        <source>Imperial gallons</source>
        <translation>Galones imperiales</translation>
    </message>
    <message>
        <source>month/day/year</source>
        <translation>mes/día/año</translation>
    </message>
    <message>
        <source>day/month/year</source>
        <translation>día/mes/año</translation>
    </message>
    <message>
        <source>year-month-day</source>
        <translation>año-mes-día</translation>
    </message>
    <message>
        <source>MPG (US)</source>
        <translation>MPG (EE. UU.)</translation>
    </message>
    <message>
        <source>MPG (imperial)</source>
        <translation>MPG (imperial)</translation>
    </message>
    <message>
        <source>January</source>
        <translation>enero</translation>
    </message>
    <message>
        <source>February</source>
        <translation>febrero</translation>
    </message>
    <message>
        <source>March</source>
        <translation>marzo</translation>
    </message>
    <message>
        <source>April</source>
        <translation>abril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>may</translation>
    </message>
    <message>
        <source>June</source>
        <translation>junio</translation>
    </message>
    <message>
        <source>July</source>
        <translation>julio</translation>
    </message>
    <message>
        <source>August</source>
        <translation>agosto</translation>
    </message>
    <message>
        <source>September</source>
        <translation>septiembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>octubre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>noviembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>diciembre</translation>
    </message>
    <message>
        <source>February %1 has %2 days.</source>
        <translation>Febrero de %1 tiene %2 días.</translation>
    </message>
    <message>
        <source>%1 has %2 days.</source>
        <translation>%1 tiene %2 días.</translation>
    </message>
    <message>
        <source>kilometres</source>
        <translation>kilómetros</translation>
    </message>
    <message>
        <source>imperial gallons</source>
        <translation>galones imperiales</translation>
    </message>
    <message>
        <source>litres</source>
        <translation>litros</translation>
    </message>
    <message>
        <source>The currency symbol may have at most 3 characters.</source>
        <translation>El símbolo de moneda puede tener como máximo 3 caracteres.</translation>
    </message>
    <message>
        <source>The currency symbol may not begin or end with a blank.</source>
        <translation>El símbolo de moneda no puede empezar ni terminar con un espacio.</translation>
    </message>
    <message>
        <source>The currency symbol may not hold a digit, a double quote or a control character.</source>
        <translation>El símbolo de moneda no puede contener un dígito, una comilla doble ni un carácter de control.</translation>
    </message>
    <message>
        <source>Error loading the units of vehicle %1: </source>
        <translation>Error al cargar las unidades del vehículo %1: </translation>
    </message>
    <message>
        <source>The units file %1 is damaged: the vehicle is shown in miles, US gallons and dollars until its units are chosen again with Edit... in the vehicle list.</source>
        <translation>El archivo de unidades %1 está dañado: el vehículo se muestra en millas, galones EE. UU. y dólares hasta que se elijan de nuevo sus unidades con Editar... en la lista de vehículos.</translation>
    </message>
    <message>
        <source>Tukan Warning</source>
        <translation>Aviso de Tukan</translation>
    </message>
    <message>
        <source>Error saving the units of vehicle %1: </source>
        <translation>Error al guardar las unidades del vehículo %1: </translation>
    </message>
    <message>
        <source>A charge shows as: %1,  %2,  %3 at %4,  economy in %5</source>
        <translation>Una carga se muestra así: %1,  %2,  %3 a %4,  consumo en %5</translation>
    </message>
    <message>
        <source>A fill-up of %6 shows as: %1,  %2,  %3 at %4,  economy in %5</source>
        <translation>Un repostaje de %6 se muestra así: %1,  %2,  %3 a %4,  consumo en %5</translation>
    </message>
    <message>
        <source>A fill-up shows as: %1,  %2,  %3 at %4,  economy in %5</source>
        <translation>Un repostaje se muestra así: %1,  %2,  %3 a %4,  consumo en %5</translation>
    </message>
    <message>
        <source>%1;  %2</source>
        <translation>%1;  %2</translation>
    </message>
</context>
<context>
    <name>Vehicles</name>
    <message>
        <source>Tukan Vehicle Selection</source>
        <translation>Selección de vehículo de Tukan</translation>
    </message>
    <message>
        <source>Error loading or setting up Choose Vehicle form: </source>
        <translation>Error al cargar o preparar el formulario Elegir vehículo: </translation>
    </message>
    <message>
        <source>Vehicle Name</source>
        <translation>Nombre del vehículo</translation>
    </message>
    <message>
        <source>License #</source>
        <translation>Matrícula</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>Fecha de inicio</translation>
    </message>
    <message>
        <source>Start Mi.</source>
        <translation>Inicio Mi.</translation>
    </message>
    <message>
        <source>The vehicle list could not be read whole, so vehicles cannot be added, edited or removed.</source>
        <translation>La lista de vehículos no se pudo leer entera, así que no se pueden añadir, editar ni quitar vehículos.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Añadir...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Editar...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Earlier Versions...</source>
        <translation>Versiones anteriores...</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Elegir</translation>
    </message>
    <message>
        <source>This data folder is open read-only (another Tukan holds it), so vehicles cannot be added, edited or removed here.</source>
        <translation>Esta carpeta de datos está abierta en solo lectura (otro Tukan la tiene), así que aquí no se pueden añadir, editar ni quitar vehículos.</translation>
    </message>
    <message>
        <source>Error selecting vehicle: </source>
        <translation>Error al elegir el vehículo: </translation>
    </message>
    <message>
        <source>Error removing vehicle from list: </source>
        <translation>Error al quitar el vehículo de la lista: </translation>
    </message>
    <message>
        <source>Error adding new vehicle: </source>
        <translation>Error al añadir el vehículo nuevo: </translation>
    </message>
    <message>
        <source>Error changing vehicle: </source>
        <translation>Error al cambiar el vehículo: </translation>
    </message>
    <message>
        <source>Tukan:  Edit Vehicle</source>
        <translation>Tukan:  Editar vehículo</translation>
    </message>
    <message>
        <source>Tukan:  New Vehicle</source>
        <translation>Tukan:  Nuevo vehículo</translation>
    </message>
    <message>
        <source>Vehicle Name:</source>
        <translation>Nombre del vehículo:</translation>
    </message>
    <message>
        <source>Vehicle License Plate:</source>
        <translation>Matrícula del vehículo:</translation>
    </message>
    <message>
        <source>Starting Date:</source>
        <translation>Fecha inicial:</translation>
    </message>
    <message>
        <source>Starting Mileage:</source>
        <translation>Kilometraje inicial:</translation>
    </message>
    <message>
        <source>The license plate names this vehicle&apos;s data files, so it stays as it is.</source>
        <translation>La matrícula da nombre a los archivos de datos de este vehículo, así que se queda como está.</translation>
    </message>
    <message>
        <source>Figures already typed are not converted: a new distance or volume reads them in the new unit.</source>
        <translation>Las cifras ya escritas no se convierten: una nueva unidad de distancia o volumen las lee en la nueva unidad.</translation>
    </message>
    <message>
        <source>Guessed from your system&apos;s settings: check them before you enter the vehicle. The starting date and mileage are typed in this style.</source>
        <translation>Deducido de los ajustes de su sistema: compruébelos antes de introducir el vehículo. La fecha de inicio y el kilometraje se escriben en este formato.</translation>
    </message>
    <message>
        <source>Error filtering vehicle name input: </source>
        <translation>Error al filtrar el nombre del vehículo: </translation>
    </message>
    <message>
        <source>Error filtering license plate input: </source>
        <translation>Error al filtrar la matrícula: </translation>
    </message>
    <message>
        <source>Error filtering start date input: </source>
        <translation>Error al filtrar la fecha de inicio: </translation>
    </message>
    <message>
        <source>Error filtering starting mileage input: </source>
        <translation>Error al filtrar el kilometraje inicial: </translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Guardar cambios</translation>
    </message>
    <message>
        <source>Enter New Vehicle</source>
        <translation>Introducir vehículo nuevo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Error entering new vehicle: </source>
        <translation>Error al introducir el vehículo nuevo: </translation>
    </message>
    <message>
        <source>All information is necessary to enter a new vehicle</source>
        <translation>Todos los datos son necesarios para introducir un vehículo nuevo</translation>
    </message>
    <message>
        <source>Date is not in a valid format. %1</source>
        <translation>La fecha no tiene un formato válido. %1</translation>
    </message>
    <message>
        <source>Start mileage is not in a valid format</source>
        <translation>El kilometraje inicial no tiene un formato válido</translation>
    </message>
    <message>
        <source>Start mileage must be between 0 and 1,000,000 miles</source>
        <translation>El kilometraje inicial debe estar entre 0 y 1,000,000 millas</translation>
    </message>
    <message>
        <source>Start mileage must be between 0 and %1 miles</source>
        <translation>El kilometraje inicial debe estar entre 0 y %1 millas</translation>
    </message>
    <message>
        <source>Start mileage must be between 0 and %1 km</source>
        <translation>El kilometraje inicial debe estar entre 0 y %1 km</translation>
    </message>
    <message>
        <source>Date is not in a valid format: type it as %1.</source>
        <translation>La fecha no tiene un formato válido: escríbala como %1.</translation>
    </message>
    <message>
        <source>Error testing for license plate copy: </source>
        <translation>Error al comprobar si la matrícula está repetida: </translation>
    </message>
    <message>
        <source>the vehicle list</source>
        <translation>la lista de vehículos</translation>
    </message>
    <message>
        <source>Error: A vehicle with this license plate has already been entered into the list</source>
        <translation>Error: ya hay en la lista un vehículo con esta matrícula</translation>
    </message>
    <message>
        <source>Energy, units, money and number style</source>
        <translation>Energía, unidades, dinero y formato de números</translation>
    </message>
    <message>
        <source>Runs on:</source>
        <translation>Funciona con:</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Distancia:</translation>
    </message>
    <message>
        <source>Fuel volume:</source>
        <translation>Volumen de combustible:</translation>
    </message>
    <message>
        <source>Fuel economy:</source>
        <translation>Consumo de combustible:</translation>
    </message>
    <message>
        <source>Currency symbol:</source>
        <translation>Símbolo de moneda:</translation>
    </message>
    <message>
        <source>Currency symbol stands:</source>
        <translation>El símbolo de moneda va:</translation>
    </message>
    <message>
        <source>before the amount</source>
        <translation>antes del importe</translation>
    </message>
    <message>
        <source>after the amount</source>
        <translation>después del importe</translation>
    </message>
    <message>
        <source>Numbers are written:</source>
        <translation>Los números se escriben:</translation>
    </message>
    <message>
        <source>Dates are written:</source>
        <translation>Las fechas se escriben:</translation>
    </message>
    <message>
        <source>Example of a fill-up in these units</source>
        <translation>Ejemplo de repostaje en estas unidades</translation>
    </message>
    <message>
        <source>Economy of %1:</source>
        <translation>Consumo de %1:</translation>
    </message>
    <message>
        <source>Internal error with vehicle list data: </source>
        <translation>Error interno en los datos de la lista de vehículos: </translation>
    </message>
    <message>
        <source>Error loading vehicle list: </source>
        <translation>Error al cargar la lista de vehículos: </translation>
    </message>
    <message>
        <source>Tukan Error</source>
        <translation>Error de Tukan</translation>
    </message>
    <message>
        <source>TUKAN1VS.DAT holds more than 500 vehicles, the most one list can hold, so only the first 500 are shown and the list cannot be changed. To keep the others, move them to a second data folder: copy TUKAN1VS.DAT and their data files there, delete the extra vehicles&apos; lines from each copy of TUKAN1VS.DAT with a text editor, and start Tukan in that folder.</source>
        <translation>TUKAN1VS.DAT tiene más de 500 vehículos, el máximo que cabe en una lista, así que solo se muestran los 500 primeros y la lista no se puede cambiar. Para conservar los demás, páselos a una segunda carpeta de datos: copie allí TUKAN1VS.DAT y sus archivos de datos, borre las líneas de los vehículos sobrantes de cada copia de TUKAN1VS.DAT con un editor de texto e inicie Tukan en esa carpeta.</translation>
    </message>
    <message>
        <source>License Plate</source>
        <translation>Matrícula</translation>
    </message>
    <message>
        <source>Next Reminder</source>
        <translation>Próximo recordatorio</translation>
    </message>
    <message>
        <source>Delete the highlighted vehicle?</source>
        <translation>¿Borrar el vehículo seleccionado?</translation>
    </message>
    <message numerus="yes">
        <source>Its %n attached file stays in the folder %1.</source>
        <comment>Its %n attached files stay in the folder %1.</comment>
        <translation>
            <numerusform>Su %n archivo adjunto se queda en la carpeta %1.</numerusform>
            <numerusform>Sus %n archivos adjuntos se quedan en la carpeta %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Tukan Warning</source>
        <translation>Aviso de Tukan</translation>
    </message>
    <message>
        <source>show the list as it is now, to choose the vehicle again</source>
        <translation>mostrar la lista tal como está ahora, para elegir de nuevo el vehículo</translation>
    </message>
    <message>
        <source>Note:  To completely remove the vehicle&apos;s files from your hard disk, the data files will also have to be deleted.</source>
        <translation>Nota:  para quitar del todo los archivos del vehículo del disco, también habrá que borrar los archivos de datos.</translation>
    </message>
    <message>
        <source>%1 (the vehicle list) was changed by another program after Tukan read it. Both are kept: this change, and the other program&apos;s%2.</source>
        <translation>Otro programa cambió %1 (la lista de vehículos) después de que Tukan lo leyera. Se conservan ambos: este cambio y el del otro programa%2.</translation>
    </message>
    <message>
        <source>License plate as it will be kept</source>
        <translation>Matrícula tal como se guardará</translation>
    </message>
    <message>
        <source>Kept as %1: a license plate is its letters and digits, in capitals.</source>
        <translation>Se guarda como %1: una matrícula son sus letras y cifras, en mayúsculas.</translation>
    </message>
</context>
</TS>
