<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Attachments</name>
    <message>
        <source>%1 had not loaded whole, so its old content was kept as %2.</source>
        <translation>%1 non era stato caricato per intero, quindi il suo vecchio contenuto è stato conservato come %2.</translation>
    </message>
    <message>
        <source>Error saving attachments to disk: </source>
        <translation>Errore nel salvataggio degli allegati: </translation>
    </message>
    <message>
        <source>Type the row first: receipts are attached to a row that holds an entry.</source>
        <translation>Scrivere prima la riga: le ricevute si allegano a una riga che contiene una voce.</translation>
    </message>
    <message>
        <source>Error attaching %1: </source>
        <translation>Errore nell&apos;allegare %1: </translation>
    </message>
    <message>
        <source>%1 is not a file: only files can be attached.</source>
        <translation>%1 non è un file: si possono allegare solo file.</translation>
    </message>
    <message>
        <source>%1 is %2. Copy it into the data folder all the same?</source>
        <translation>%1 è %2. Copiarlo comunque nella cartella dei dati?</translation>
    </message>
    <message>
        <source>Error copying %1: </source>
        <translation>Errore nella copia di %1: </translation>
    </message>
    <message>
        <source>Error saving %1: </source>
        <translation>Errore nel salvataggio di %1: </translation>
    </message>
    <message>
        <source>Error copying the attached files into %1: </source>
        <translation>Errore nella copia dei file allegati in %1: </translation>
    </message>
    <message>
        <source>Error attaching the imported files: </source>
        <translation>Errore nell&apos;allegare i file importati: </translation>
    </message>
    <message>
        <source>Nothing attached</source>
        <translation>Niente allegato</translation>
    </message>
    <message>
        <source>No attachments</source>
        <translation>Nessun allegato</translation>
    </message>
    <message>
        <source>Attached: %1</source>
        <translation>Allegato: %1</translation>
    </message>
    <message numerus="yes">
        <source>Attached: %1 (%n not attached)</source>
        <comment>Attached: %1 (%n not attached)</comment>
        <translation>
            <numerusform>Allegato: %1 (%n non allegato)</numerusform>
            <numerusform>Allegato: %1 (%n non allegati)</numerusform>
        </translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>riga %1</translation>
    </message>
    <message>
        <source>Attachments: %1</source>
        <translation>Allegati: %1</translation>
    </message>
    <message>
        <source>Files attached to the row</source>
        <translation>File allegati alla riga</translation>
    </message>
    <message>
        <source>Preview of the chosen file</source>
        <translation>Anteprima del file scelto</translation>
    </message>
    <message>
        <source>Folder of the vehicle&apos;s attached files</source>
        <translation>Cartella dei file allegati del veicolo</translation>
    </message>
    <message>
        <source>Kept in the folder %1 of the data folder.</source>
        <translation>Conservato nella cartella %1 della cartella dei dati.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Salva con nome...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Find...</source>
        <translation>Trova...</translation>
    </message>
    <message>
        <source>Attach...</source>
        <translation>Allega...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>(missing: Find... shows where it is now)</source>
        <translation>(mancante: Trova... mostra dove si trova ora)</translation>
    </message>
    <message>
        <source>(not a plain file: not opened)</source>
        <translation>(non è un file semplice: non aperto)</translation>
    </message>
    <message>
        <source>No file is attached to this row yet: Attach... adds one.</source>
        <translation>A questa riga non è ancora allegato nessun file: Allega... ne aggiunge uno.</translation>
    </message>
    <message>
        <source>No preview</source>
        <translation>Nessuna anteprima</translation>
    </message>
    <message>
        <source>No preview for this kind of file</source>
        <translation>Nessuna anteprima per questo tipo di file</translation>
    </message>
    <message>
        <source>%1 is a program or a script: Tukan does not start it. Save As... puts a copy where you can look at it.</source>
        <translation>%1 è un programma o uno script: Tukan non lo avvia. Salva con nome... ne mette una copia dove può guardarla.</translation>
    </message>
    <message>
        <source>The desktop has no program that opens %1.</source>
        <translation>Il desktop non ha nessun programma che apra %1.</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>Aperto %1</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>Saved a copy of %1 as %2</source>
        <translation>Salvata una copia di %1 come %2</translation>
    </message>
    <message>
        <source>Remove %1 from this row?<byte value="xd"/>The file stays in the folder %2, and Undo brings it back to the row.</source>
        <translation>Rimuovere %1 da questa riga?
Il file resta nella cartella %2, e Annulla lo riporta nella riga.</translation>
    </message>
    <message>
        <source>Remove Receipt</source>
        <translation>Rimuovi ricevuta</translation>
    </message>
    <message>
        <source>Removed %1 from the row</source>
        <translation>%1 rimosso dalla riga</translation>
    </message>
    <message>
        <source>Find %1</source>
        <translation>Trova %1</translation>
    </message>
    <message>
        <source>%1 is back in the folder</source>
        <translation>%1 è di nuovo nella cartella</translation>
    </message>
    <message>
        <source>Attach Receipt</source>
        <translation>Allega ricevuta</translation>
    </message>
    <message>
        <source>Receipts and photos (*.pdf *.jpg *.jpeg *.png *.heic *.webp);;All files (*)</source>
        <translation>Ricevute e foto (*.pdf *.jpg *.jpeg *.png *.heic *.webp);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Attach &amp;Receipt...</source>
        <translation>Allega &amp;ricevuta...</translation>
    </message>
    <message>
        <source>Attac&amp;hments...</source>
        <translation>Alle&amp;gati...</translation>
    </message>
    <message>
        <source>Service History of %1</source>
        <translation>Storico tagliandi di %1</translation>
    </message>
    <message>
        <source>%1: missing from the folder %2</source>
        <translation>%1: manca nella cartella %2</translation>
    </message>
    <message>
        <source>%1: listed by name, its kind of file is not printed</source>
        <translation>%1: elencato per nome, questo tipo di file non viene stampato</translation>
    </message>
    <message>
        <source>%1, page %2: could not be drawn</source>
        <translation>%1, pagina %2: impossibile disegnarla</translation>
    </message>
    <message>
        <source>%1, page %2 of %3</source>
        <translation>%1, pagina %2 di %3</translation>
    </message>
    <message>
        <source>Error printing the service history: </source>
        <translation>Errore nella stampa dello storico tagliandi: </translation>
    </message>
    <message>
        <source>Print Service &amp;History...</source>
        <translation>Stampa storico &amp;tagliandi...</translation>
    </message>
    <message numerus="yes">
        <source>%n attachment: %1</source>
        <comment>%n attachments: %1</comment>
        <translation>
            <numerusform>%n allegato: %1</numerusform>
            <numerusform>%n allegati: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Columns</name>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Service Performed</source>
        <translation>Intervento eseguito</translation>
    </message>
    <message>
        <source>Mechanic</source>
        <translation>Officina</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Costo</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Start [Mi.]</source>
        <translation>Inizio [Mi.]</translation>
    </message>
    <message>
        <source>End [Mi.]</source>
        <translation>Fine [Mi.]</translation>
    </message>
</context>
<context>
    <name>Compare</name>
    <message>
        <source>Chart of the comparison</source>
        <translation>Grafico del confronto</translation>
    </message>
    <message>
        <source>Cost per month</source>
        <translation>Costo al mese</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Cost per %1</source>
        <translation>Costo per %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The first %1 of %2 vehicles in the table&apos;s order.</source>
        <translation>I primi %1 di %2 veicoli nell&apos;ordine della tabella.</translation>
    </message>
    <message>
        <source>Amounts in other currencies are not converted.</source>
        <translation>Gli importi in altre valute non vengono convertiti.</translation>
    </message>
    <message>
        <source>No vehicle has a figure to chart in the period.</source>
        <translation>Nessun veicolo ha un valore da mostrare nel periodo.</translation>
    </message>
    <message>
        <source>Error with the comparison: </source>
        <translation>Errore nel confronto: </translation>
    </message>
    <message>
        <source>There is no vehicle to compare yet: add one with File, Vehicle..., Add....</source>
        <translation>Non c&apos;è ancora nessun veicolo da confrontare: aggiungerne uno con File, Veicolo..., Aggiungi....</translation>
    </message>
    <message>
        <source>Tukan: Compare Vehicles</source>
        <translation>Tukan: Confronta veicoli</translation>
    </message>
    <message>
        <source>Export the Comparison</source>
        <translation>Esporta il confronto</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation>&amp;Periodo:</translation>
    </message>
    <message>
        <source>The last 12 months</source>
        <translation>Gli ultimi 12 mesi</translation>
    </message>
    <message>
        <source>A year</source>
        <translation>Un anno</translation>
    </message>
    <message>
        <source>From a date to a date</source>
        <translation>Da una data a una data</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Anno</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>To</source>
        <translation>A</translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Only the &amp;ticked vehicles</source>
        <translation>Solo i veicoli &amp;spuntati</translation>
    </message>
    <message>
        <source>Vehicles compared</source>
        <translation>Veicoli confrontati</translation>
    </message>
    <message>
        <source>C&amp;hart:</source>
        <translation>&amp;Grafico:</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Stampa...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Esporta...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>The first date of the period is not a date. Type the date as %1.</source>
        <translation>La prima data del periodo non è una data. Scrivere la data come %1.</translation>
    </message>
    <message>
        <source>The last date of the period is not a date. Type the date as %1.</source>
        <translation>L&apos;ultima data del periodo non è una data. Scrivere la data come %1.</translation>
    </message>
    <message>
        <source>The period ends before it starts: type the earlier date first.</source>
        <translation>Il periodo finisce prima di cominciare: scrivere prima la data precedente.</translation>
    </message>
    <message>
        <source>Error comparing vehicles: </source>
        <translation>Errore nel confronto dei veicoli: </translation>
    </message>
    <message>
        <source>Sorted by %1, highest first</source>
        <translation>Ordinato per %1, dal più alto</translation>
    </message>
    <message>
        <source>Sorted by %1, lowest first</source>
        <translation>Ordinato per %1, dal più basso</translation>
    </message>
    <message>
        <source>Error exporting the comparison: </source>
        <translation>Errore nell&apos;esportazione del confronto: </translation>
    </message>
    <message>
        <source>Jan</source>
        <translation>gen</translation>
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
        <translation>apr</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mag</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>giu</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>lug</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>ago</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>set</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>ott</translation>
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
        <translation>bollo</translation>
    </message>
    <message>
        <source>Vehicle</source>
        <translation>Veicolo</translation>
    </message>
    <message>
        <source>Plate</source>
        <translation>Targa</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distanza</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Economy</source>
        <translation>Consumo</translation>
    </message>
    <message>
        <source>Distance (%1)</source>
        <translation>Distanza (%1)</translation>
    </message>
    <message>
        <source>Energy (%1)</source>
        <translation>Energia (%1)</translation>
    </message>
    <message>
        <source>Economy (%1)</source>
        <translation>Consumo (%1)</translation>
    </message>
    <message>
        <source>Fuel</source>
        <translation>Carburante</translation>
    </message>
    <message>
        <source>Second Energy</source>
        <translation>Seconda energia</translation>
    </message>
    <message>
        <source>Second Economy</source>
        <translation>Secondo consumo</translation>
    </message>
    <message>
        <source>Second Fuel</source>
        <translation>Secondo carburante</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Manutenzione</translation>
    </message>
    <message>
        <source>Insurance</source>
        <translation>Assicurazione</translation>
    </message>
    <message>
        <source>Purchase</source>
        <translation>Acquisto</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totale</translation>
    </message>
    <message>
        <source>Cost/%1</source>
        <translation>Costo/%1</translation>
    </message>
    <message>
        <source>Cost/Month</source>
        <translation>Costo/mese</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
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
        <translation>Totali in %1</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Totali</translation>
    </message>
    <message>
        <source>Distance and economy come from the period&apos;s fill-ups; cost per month counts the months from a vehicle&apos;s start date where it falls in the period.</source>
        <translation>Distanza e consumo vengono dai rifornimenti del periodo; il costo al mese conta i mesi dalla data di inizio di un veicolo quando cade nel periodo.</translation>
    </message>
    <message>
        <source>The vehicles measure in different units: the columns in %1, %2 and %3 convert each vehicle&apos;s figures, and the totals are in them.</source>
        <translation>I veicoli misurano in unità diverse: le colonne in %1, %2 e %3 convertono i valori di ogni veicolo, e i totali sono in quelle.</translation>
    </message>
    <message numerus="yes">
        <source>%n vehicle runs on an energy not measured in %1: its amount and economy are not converted.</source>
        <comment>%n vehicles run on an energy not measured in %1: their amounts and economies are not converted.</comment>
        <translation>
            <numerusform>%n veicolo va con un&apos;energia che non si misura in %1: quantità e consumo non vengono convertiti.</numerusform>
            <numerusform>%n veicoli vanno con un&apos;energia che non si misura in %1: quantità e consumi non vengono convertiti.</numerusform>
        </translation>
    </message>
    <message>
        <source>The vehicles pay in %1: amounts are never converted, so each currency has a totals line of its own.</source>
        <translation>I veicoli pagano in %1: gli importi non vengono mai convertiti, quindi ogni valuta ha una sua riga di totali.</translation>
    </message>
    <message numerus="yes">
        <source>%1 stands where a vehicle has no entry in the period (%n vehicle has none).</source>
        <comment>%1 stands where a vehicle has no entry in the period (%n vehicles have none).</comment>
        <translation>
            <numerusform>%1 compare dove un veicolo non ha voci nel periodo (%n veicolo non ne ha).</numerusform>
            <numerusform>%1 compare dove un veicolo non ha voci nel periodo (%n veicoli non ne hanno).</numerusform>
        </translation>
    </message>
    <message>
        <source>Tables that could not be read whole count only what was read: %1.</source>
        <translation>Le tabelle che non si sono potute leggere per intero contano solo ciò che è stato letto: %1.</translation>
    </message>
    <message>
        <source>Ranked by %1 across %2: amounts in different currencies are not converted.</source>
        <translation>Classificato per %1 su %2: gli importi in valute diverse non vengono convertiti.</translation>
    </message>
    <message>
        <source>Ranked by %1 in the common units (%2).</source>
        <translation>Classificato per %1 nelle unità comuni (%2).</translation>
    </message>
    <message>
        <source>Ranked by cost per %1 in the common units.</source>
        <translation>Classificato per costo per %1 nelle unità comuni.</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Vehicle Comparison %1 to %2.csv</source>
        <translation>Confronto veicoli %1 - %2.csv</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Valuta</translation>
    </message>
    <message>
        <source>Distance Unit</source>
        <translation>Unità di distanza</translation>
    </message>
    <message>
        <source>Energy Unit</source>
        <translation>Unità di energia</translation>
    </message>
    <message>
        <source>Economy Unit</source>
        <translation>Unità di consumo</translation>
    </message>
    <message>
        <source>Second Energy Unit</source>
        <translation>Unità della seconda energia</translation>
    </message>
    <message>
        <source>Second Economy Unit</source>
        <translation>Unità del secondo consumo</translation>
    </message>
    <message>
        <source>Cost per Distance</source>
        <translation>Costo per distanza</translation>
    </message>
    <message>
        <source>Cost per Month</source>
        <translation>Costo al mese</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 di %2</translation>
    </message>
    <message>
        <source>Vehicle Comparison: %1</source>
        <translation>Confronto veicoli: %1</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation>Stampato il %1</translation>
    </message>
    <message>
        <source>Printed at %1 pt instead of %2 pt to fit every figure.</source>
        <translation>Stampato a %1 pt invece di %2 pt perché ogni valore ci stia.</translation>
    </message>
    <message>
        <source>Error printing the comparison: </source>
        <translation>Errore nella stampa del confronto: </translation>
    </message>
    <message numerus="yes">
        <source>Compared %n vehicle from %1</source>
        <comment>Compared %n vehicles from %1</comment>
        <translation>
            <numerusform>Confrontato %n veicolo: %1</numerusform>
            <numerusform>Confrontati %n veicoli: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Wrote %n vehicle to %1</source>
        <comment>Wrote %n vehicles to %1</comment>
        <translation>
            <numerusform>Scritto %n veicolo in %1</numerusform>
            <numerusform>Scritti %n veicoli in %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>Row %1, %2: &quot;%3&quot; is not a number and is written as text</source>
        <translation>Riga %1, %2: &quot;%3&quot; non è un numero ed è scritto come testo</translation>
    </message>
    <message>
        <source>Row %1, %2: too large for the column&apos;s form and written as the grid shows it</source>
        <translation>Riga %1, %2: troppo grande per il formato della colonna e scritto come lo mostra la tabella</translation>
    </message>
    <message numerus="yes">
        <source>%n row outside the date range left out</source>
        <comment>%n rows outside the date range left out</comment>
        <translation>
            <numerusform>%n riga fuori dall&apos;intervallo di date tralasciata</numerusform>
            <numerusform>%n righe fuori dall&apos;intervallo di date tralasciate</numerusform>
        </translation>
    </message>
    <message>
        <source>The vehicle&apos;s license plate cannot name a file.</source>
        <translation>La targa del veicolo non può dare il nome a un file.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n row</source>
        <comment>%1: %n rows</comment>
        <translation>
            <numerusform>%1: %n riga</numerusform>
            <numerusform>%1: %n righe</numerusform>
        </translation>
    </message>
    <message>
        <source>Error exporting %1: </source>
        <translation>Errore nell&apos;esportazione di %1: </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n file</source>
        <comment>%1: %n files</comment>
        <translation>
            <numerusform>%1: %n file</numerusform>
            <numerusform>%1: %n file</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: missing, not copied</source>
        <translation>%1: mancante, non copiato</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n reminder</source>
        <comment>%1: %n reminders</comment>
        <translation>
            <numerusform>%1: %n promemoria</numerusform>
            <numerusform>%1: %n promemoria</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Illegal function call</source>
        <translation>Chiamata di funzione non valida</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Overflow</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Memoria esaurita</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Indice non compreso nell&apos;intervallo</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Divisione per zero</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Tipo non corrispondente</translation>
    </message>
    <message>
        <source>Bad file name or number</source>
        <translation>Nome o numero di file non valido</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>File non trovato</translation>
    </message>
    <message>
        <source>File already open</source>
        <translation>File già aperto</translation>
    </message>
    <message>
        <source>Device I/O error</source>
        <translation>Errore di I/O della periferica</translation>
    </message>
    <message>
        <source>File already exists</source>
        <translation>Il file esiste già</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco pieno</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Input oltre la fine del file</translation>
    </message>
    <message>
        <source>Bad file name</source>
        <translation>Nome di file non valido</translation>
    </message>
    <message>
        <source>Too many files</source>
        <translation>Troppi file</translation>
    </message>
    <message>
        <source>Device unavailable</source>
        <translation>Periferica non disponibile</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permesso negato</translation>
    </message>
    <message>
        <source>Disk not ready</source>
        <translation>Disco non pronto</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Errore di accesso al percorso/file</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Percorso non trovato</translation>
    </message>
    <message>
        <source>Printer error</source>
        <translation>Errore della stampante</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>Errore definito dall&apos;applicazione o dall&apos;oggetto</translation>
    </message>
    <message>
        <source>File too large for the file-size limit of this session</source>
        <translation>File troppo grande per il limite di dimensione dei file di questa sessione</translation>
    </message>
    <message>
        <source>%1%2 (Error #%3</source>
        <extracomment>%1 says what was being done (&quot;Error saving data to disk: &quot;), %2 what failed (&quot;Disk full&quot;), %3 the error&apos;s number and steps (&quot; 61- 2&quot;). The closing bracket and what follows it come after, as texts of their own.</extracomment>
        <translation>%1%2 (Errore n.%3</translation>
    </message>
</context>
<context>
    <name>Graphs</name>
    <message>
        <source>The file &quot;TUKAN1XF.DAT&quot; is not in the working directory, so there is no vehicle to show.  Start Tukan&apos;s graphs from Tukan&apos;s &quot;Graphs...&quot; menu entry.</source>
        <translation>Il file &quot;TUKAN1XF.DAT&quot; non è nella cartella di lavoro, quindi non c&apos;è nessun veicolo da mostrare.  Avviare i grafici di Tukan dalla voce di menu &quot;Grafici...&quot; di Tukan.</translation>
    </message>
    <message>
        <source>The file &quot;TUKAN1XF.DAT&quot; cannot be read, so there is no vehicle to show: %1 (Error #%2)</source>
        <translation>Il file &quot;TUKAN1XF.DAT&quot; non si può leggere, quindi non c&apos;è nessun veicolo da mostrare: %1 (Errore #%2)</translation>
    </message>
    <message>
        <source>The gasoline table (%1) cannot be read and is left out: %2 (Error #%3)</source>
        <translation>La tabella dei rifornimenti (%1) non si può leggere e viene esclusa: %2 (Errore #%3)</translation>
    </message>
    <message>
        <source>The maintenance table (%1) cannot be read and is left out: %2 (Error #%3)</source>
        <translation>La tabella della manutenzione (%1) non si può leggere e viene esclusa: %2 (Errore #%3)</translation>
    </message>
    <message>
        <source>The insurance table (%1) cannot be read and is left out: %2 (Error #%3)</source>
        <translation>La tabella dell&apos;assicurazione (%1) non si può leggere e viene esclusa: %2 (Errore #%3)</translation>
    </message>
    <message>
        <source>The DMV table (%1) cannot be read and is left out: %2 (Error #%3)</source>
        <translation>La tabella del bollo (%1) non si può leggere e viene esclusa: %2 (Errore #%3)</translation>
    </message>
    <message>
        <source>The purchase table (%1) cannot be read and is left out: %2 (Error #%3)</source>
        <translation>La tabella dell&apos;acquisto (%1) non si può leggere e viene esclusa: %2 (Errore #%3)</translation>
    </message>
    <message>
        <source>The other expenses table (%1) cannot be read and is left out: %2 (Error #%3)</source>
        <translation>La tabella delle altre spese (%1) non si può leggere e viene esclusa: %2 (Errore #%3)</translation>
    </message>
    <message>
        <source>Monthly costs by category</source>
        <translation>Costi mensili per categoria</translation>
    </message>
    <message>
        <source>Yearly totals by category</source>
        <translation>Totali annui per categoria</translation>
    </message>
    <message>
        <source>Miles per gallon per fill-up</source>
        <translation>Miglia per gallone per rifornimento</translation>
    </message>
    <message>
        <source>Price per gallon</source>
        <translation>Prezzo per gallone</translation>
    </message>
    <message>
        <source>Cost per mile per fill-up</source>
        <translation>Costo per miglio per rifornimento</translation>
    </message>
    <message>
        <source>Cumulative cost of ownership</source>
        <translation>Costo cumulato di possesso</translation>
    </message>
    <message>
        <source>%1 per fill-up</source>
        <translation>%1 per rifornimento</translation>
    </message>
    <message>
        <source>Price per imp. gallon</source>
        <translation>Prezzo per gallone imperiale</translation>
    </message>
    <message>
        <source>Price per litre</source>
        <translation>Prezzo per litro</translation>
    </message>
    <message>
        <source>Cost per km per fill-up</source>
        <translation>Costo per km per rifornimento</translation>
    </message>
    <message>
        <source>Miles per gallon</source>
        <translation>Miglia per gallone</translation>
    </message>
    <message>
        <source>Dollars per gallon</source>
        <translation>Dollari per gallone</translation>
    </message>
    <message>
        <source>Dollars per mile</source>
        <translation>Dollari per miglio</translation>
    </message>
    <message>
        <source>Dollars</source>
        <translation>Dollari</translation>
    </message>
    <message>
        <source>Cost (%1)</source>
        <translation>Costo (%1)</translation>
    </message>
    <message>
        <source>%1, %2 to %3</source>
        <translation>%1, dal %2 al %3</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Tukan Graphs: %1</source>
        <translation>Grafici di Tukan: %1</translation>
    </message>
    <message>
        <source>&amp;Chart:</source>
        <translation>&amp;Grafico:</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;Da:</translation>
    </message>
    <message>
        <source>First date shown</source>
        <translation>Prima data mostrata</translation>
    </message>
    <message>
        <source>first date</source>
        <translation>prima data</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;A:</translation>
    </message>
    <message>
        <source>Last date shown</source>
        <translation>Ultima data mostrata</translation>
    </message>
    <message>
        <source>last date</source>
        <translation>ultima data</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Mostra</translation>
    </message>
    <message>
        <source>Save &amp;Image...</source>
        <translation>Salva &amp;immagine...</translation>
    </message>
    <message>
        <source>Value under the pointer</source>
        <translation>Valore sotto il puntatore</translation>
    </message>
    <message>
        <source>What the chart leaves out</source>
        <translation>Ciò che il grafico esclude</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>To</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Tukan Graphs</source>
        <translation>Grafici di Tukan</translation>
    </message>
    <message>
        <source>No data (%1)</source>
        <translation>Nessun dato (%1)</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Nessun dato</translation>
    </message>
    <message>
        <source>%1 %2: %3   (all categories: %4)</source>
        <translation>%1 %2: %3   (tutte le categorie: %4)</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mese</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Anno</translation>
    </message>
    <message>
        <source>Fill-ups</source>
        <translation>Rifornimenti</translation>
    </message>
    <message>
        <source>Dates with costs</source>
        <translation>Date con costi</translation>
    </message>
    <message>
        <source>Average %1</source>
        <translation>Media %1</translation>
    </message>
    <message>
        <source>Best %1</source>
        <translation>Migliore %1</translation>
    </message>
    <message>
        <source>Worst %1</source>
        <translation>Peggiore %1</translation>
    </message>
    <message>
        <source>The image could not be saved to &quot;%1&quot;.</source>
        <translation>Impossibile salvare l&apos;immagine in &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Salva immagine</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>Immagini PNG (*.png)</translation>
    </message>
    <message numerus="yes">
        <source>%n row dated before %1 or after %2 is left out.</source>
        <comment>%n rows dated before %1 or after %2 are left out.</comment>
        <translation>
            <numerusform>%n riga con data prima del %1 o dopo il %2 viene esclusa.</numerusform>
            <numerusform>%n righe con data prima del %1 o dopo il %2 vengono escluse.</numerusform>
        </translation>
    </message>
    <message>
        <source>By year: the dates span more than %1 years, too many months for one chart.</source>
        <translation>Per anno: le date coprono più di %1 anni, troppi mesi per un solo grafico.</translation>
    </message>
    <message>
        <source>day/month/year</source>
        <translation>giorno/mese/anno</translation>
    </message>
    <message>
        <source>year-month-day</source>
        <translation>anno-mese-giorno</translation>
    </message>
    <message>
        <source>month/day/year</source>
        <translation>mese/giorno/anno</translation>
    </message>
    <message>
        <source>The date in &quot;%1&quot; is not a valid date (%2).</source>
        <translation>La data in &quot;%1&quot; non è una data valida (%2).</translation>
    </message>
    <message>
        <source>%1 from %2 to %3: %4; all categories %5.</source>
        <translation>%1 dal %2 al %3: %4; tutte le categorie %5.</translation>
    </message>
    <message>
        <source>Charges</source>
        <translation>Ricariche</translation>
    </message>
    <message>
        <source>The second energy&apos;s table (%1) cannot be read and is left out: %2 (Error #%3)</source>
        <translation>La tabella della seconda energia (%1) non si può leggere ed è tralasciata: %2 (Errore n.%3)</translation>
    </message>
    <message>
        <source>%1 per charge</source>
        <translation>%1 per ricarica</translation>
    </message>
    <message>
        <source>Price per kWh</source>
        <translation>Prezzo per kWh</translation>
    </message>
    <message>
        <source>Price per kg</source>
        <translation>Prezzo per kg</translation>
    </message>
    <message>
        <source>Cost per mile per charge</source>
        <translation>Costo per miglio per ricarica</translation>
    </message>
    <message>
        <source>Cost per km per charge</source>
        <translation>Costo per km per ricarica</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n charge without an odometer reading has no point of its own; the average counts its kWh up to the last point.</source>
        <comment>%n charges without an odometer reading have no point of their own; the average counts their kWh up to the last point.</comment>
        <translation>
            <numerusform>%n ricarica senza lettura del contachilometri non ha un punto proprio; la media conta i suoi kWh fino all&apos;ultimo punto.</numerusform>
            <numerusform>%n ricariche senza lettura del contachilometri non hanno un punto proprio; la media conta i loro kWh fino all&apos;ultimo punto.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n point from %2 to %3, lowest %4, highest %5.</source>
        <comment>%1: %n points from %2 to %3, lowest %4, highest %5.</comment>
        <translation>
            <numerusform>%1: %n punto dal %2 al %3, minimo %4, massimo %5.</numerusform>
            <numerusform>%1: %n punti dal %2 al %3, minimo %4, massimo %5.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Tukan&apos;s help viewer, tukanhelp, is not installed.  Tukan looked for it where its package installs it, %1.  Install Tukan&apos;s package again (sudo apt install ./tukan_*_amd64.deb), or, in a build from Tukan&apos;s sources, build everything (scripts/build.sh) so that tukanhelp lies beside tukan.</source>
        <translation>Il visualizzatore della guida di Tukan, tukanhelp, non è installato.  Tukan l&apos;ha cercato dove lo installa il suo pacchetto: %1.  Reinstallare il pacchetto di Tukan (sudo apt install ./tukan_*_amd64.deb) oppure, in una compilazione dai sorgenti di Tukan, compilare tutto (scripts/build.sh) perché tukanhelp stia accanto a tukan.</translation>
    </message>
    <message>
        <source>Tukan&apos;s help viewer, tukanhelp, is not installed.  Tukan looked for it in its own folder, %1, and where its package installs it, %2.  Install Tukan&apos;s package again (sudo apt install ./tukan_*_amd64.deb), or, in a build from Tukan&apos;s sources, build everything (scripts/build.sh) so that tukanhelp lies beside tukan.</source>
        <translation>Il visualizzatore della guida di Tukan, tukanhelp, non è installato.  Tukan l&apos;ha cercato nella propria cartella, %1, e dove lo installa il suo pacchetto: %2.  Reinstallare il pacchetto di Tukan (sudo apt install ./tukan_*_amd64.deb) oppure, in una compilazione dai sorgenti di Tukan, compilare tutto (scripts/build.sh) perché tukanhelp stia accanto a tukan.</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Tukan Help</source>
        <translation>Guida di Tukan</translation>
    </message>
    <message>
        <source>Contents of the manual</source>
        <translation>Indice del manuale</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigazione</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Indietro</translation>
    </message>
    <message>
        <source>&amp;Forward &gt;</source>
        <translation>&amp;Avanti &gt;</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Indice</translation>
    </message>
    <message>
        <source> F&amp;ind: </source>
        <translation> &amp;Trova: </translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>Trova &amp;successivo</translation>
    </message>
    <message>
        <source>Result of the last find</source>
        <translation>Risultato dell&apos;ultima ricerca</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Tukan Help&lt;/h1&gt;&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; cannot be opened.  It belongs in the same folder as the program &lt;tt&gt;tukan&lt;/tt&gt;.&lt;/p&gt;</source>
        <translation>&lt;h1&gt;Guida di Tukan&lt;/h1&gt;&lt;p&gt;Il file della guida &lt;b&gt;%1&lt;/b&gt; non si può aprire.  Deve stare nella stessa cartella del programma &lt;tt&gt;tukan&lt;/tt&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source> Not found</source>
        <translation> Non trovato</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Earlier Versions of %1</source>
        <translation>Versioni precedenti di %1</translation>
    </message>
    <message>
        <source>Earlier versions</source>
        <translation>Versioni precedenti</translation>
    </message>
    <message>
        <source>Replaced</source>
        <translation>Sostituita</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Righe</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Modifiche</translation>
    </message>
    <message>
        <source>Rows changed since the version</source>
        <translation>Righe cambiate dalla versione</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>No earlier version of %1 has been kept yet. Each save keeps the one it replaces in %2.</source>
        <translation>Non è ancora stata conservata nessuna versione precedente di %1. Ogni salvataggio conserva quella che sostituisce in %2.</translation>
    </message>
    <message>
        <source>Each save of %1 kept the one it replaced, in %2.</source>
        <translation>Ogni salvataggio di %1 ha conservato quella che sostituiva, in %2.</translation>
    </message>
    <message>
        <source>This version cannot be read any more.</source>
        <translation>Questa versione non si può più leggere.</translation>
    </message>
    <message>
        <source>Error restoring an earlier version: </source>
        <translation>Errore nel ripristino di una versione precedente: </translation>
    </message>
    <message>
        <source>Error showing earlier versions: </source>
        <translation>Errore nella visualizzazione delle versioni precedenti: </translation>
    </message>
    <message>
        <source>The table has unsaved edits, which the earlier version replaces.<byte value="xd"/>Save them first?</source>
        <translation>La tabella ha modifiche non salvate, che la versione precedente sostituisce.
Salvarle prima?</translation>
    </message>
    <message>
        <source>Restore Earlier Version</source>
        <translation>Ripristina versione precedente</translation>
    </message>
    <message>
        <source>The earlier version is in the grid now. Save Data writes it; the table it replaces stays among the earlier versions.</source>
        <translation>La versione precedente è ora nella griglia. Salva dati la scrive; la tabella che sostituisce resta tra le versioni precedenti.</translation>
    </message>
    <message>
        <source>Ea&amp;rlier Versions...</source>
        <translation>Versioni p&amp;recedenti...</translation>
    </message>
    <message>
        <source>the same as now</source>
        <translation>uguale a ora</translation>
    </message>
    <message>
        <source>%1 since</source>
        <translation>%1 da allora</translation>
    </message>
    <message>
        <source>%1, %2 since</source>
        <translation>%1, %2 da allora</translation>
    </message>
    <message>
        <source>%1, %2, %3 since</source>
        <translation>%1, %2, %3 da allora</translation>
    </message>
    <message>
        <source>This version holds the same rows as now.</source>
        <translation>Questa versione ha le stesse righe di ora.</translation>
    </message>
    <message>
        <source>~ %1
  now %2
</source>
        <translation>~ %1
  ora %2
</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>non leggibile</translation>
    </message>
    <message>
        <source>the vehicle list</source>
        <translation>l&apos;elenco dei veicoli</translation>
    </message>
    <message>
        <source>show the list as it is now</source>
        <translation>mostrare l&apos;elenco com&apos;è ora</translation>
    </message>
    <message numerus="yes">
        <source>%n added</source>
        <comment>%n added</comment>
        <translation>
            <numerusform>%n aggiunta</numerusform>
            <numerusform>%n aggiunte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n removed</source>
        <comment>%n removed</comment>
        <translation>
            <numerusform>%n rimossa</numerusform>
            <numerusform>%n rimosse</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changed</source>
        <comment>%n changed</comment>
        <translation>
            <numerusform>%n cambiata</numerusform>
            <numerusform>%n cambiate</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 was saved, but the version it replaced could not be kept in the history folder %2: %3 (Error #%4).<byte value="xd"/>The file itself is saved; only the version it replaced is missing from the history.</source>
        <translation>%1 è stato salvato, ma la versione sostituita non si è potuta conservare nella cartella della cronologia %2: %3 (Errore n.%4).<byte value="xd"/>Il file stesso è salvato; manca dalla cronologia solo la versione sostituita.</translation>
    </message>
    <message>
        <source>These files were saved, but the versions they replaced could not be kept in the history folder %1: %2 (Error #%3).<byte value="xd"/>%4<byte value="xd"/>The files themselves are saved; only the versions they replaced are missing from the history.</source>
        <translation>Questi file sono stati salvati, ma le versioni sostituite non si sono potute conservare nella cartella della cronologia %1: %2 (Errore n.%3).<byte value="xd"/>%4<byte value="xd"/>I file stessi sono salvati; mancano dalla cronologia solo le versioni sostituite.</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>new</source>
        <translation>nuovo</translation>
    </message>
    <message>
        <source>duplicate</source>
        <translation>duplicato</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>saltato</translation>
    </message>
    <message>
        <source>new, with a warning</source>
        <translation>nuovo, con un avviso</translation>
    </message>
    <message>
        <source>Error saving data to disk: </source>
        <translation>Errore nel salvataggio dei dati su disco: </translation>
    </message>
    <message>
        <source>Import of &quot;%1&quot; (%2) into %3</source>
        <translation>Importazione di &quot;%1&quot; (%2) in %3</translation>
    </message>
    <message>
        <source>Rows added:</source>
        <translation>Righe aggiunte:</translation>
    </message>
    <message>
        <source>%1: %2 (refused: %3)</source>
        <translation>%1: %2 (rifiutata: %3)</translation>
    </message>
    <message>
        <source>%1: %2 (not written: the table could not be read or saved)</source>
        <translation>%1: %2 (non scritto: la tabella non si è potuta leggere o salvare)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Reminders: %1 (not written: the reminders could not be saved)</source>
        <translation>Promemoria: %1 (non scritti: i promemoria non si sono potuti salvare)</translation>
    </message>
    <message>
        <source>Reminders: %1</source>
        <translation>Promemoria: %1</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Riga %1: %2</translation>
    </message>
    <message>
        <source>Line %1: duplicate, %2</source>
        <translation>Riga %1: duplicata, %2</translation>
    </message>
    <message>
        <source>Line %1: not written, the %2 table could not be saved</source>
        <translation>Riga %1: non scritta, la tabella %2 non si è potuta salvare</translation>
    </message>
    <message>
        <source>Lines not imported:</source>
        <translation>Righe non importate:</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuna</translation>
    </message>
    <message>
        <source>Imported with a warning:</source>
        <translation>Importate con un avviso:</translation>
    </message>
    <message>
        <source>a value worked out from this line is beyond 900000000000000, the largest value a table holds</source>
        <translation>un valore ricavato da questa riga supera 900000000000000, il valore più grande che una tabella contiene</translation>
    </message>
    <message>
        <source>a fill-up of %1, which this vehicle does not run on: kept as a cost</source>
        <translation>un rifornimento di %1, che questo veicolo non usa: tenuto come spesa</translation>
    </message>
    <message>
        <source>another vehicle (%1)</source>
        <translation>un altro veicolo (%1)</translation>
    </message>
    <message>
        <source>no date</source>
        <translation>nessuna data</translation>
    </message>
    <message>
        <source>date &quot;%1&quot; is not a date</source>
        <translation>la data &quot;%1&quot; non è una data</translation>
    </message>
    <message>
        <source>a fill-up of another tank, whose energy the file does not name: kept as a cost</source>
        <translation>un rifornimento di un altro serbatoio, di cui il file non nomina l&apos;energia: tenuto come spesa</translation>
    </message>
    <message>
        <source>The file holds fill-ups of %1, which this vehicle does not run on: they are kept as costs. Choose what the vehicle runs on with Edit... in the vehicle list and import the file again to have them as fill-ups of their own table.</source>
        <translation>Il file contiene rifornimenti di %1, che questo veicolo non usa: sono tenuti come spese. Scegliere con che cosa va il veicolo con Modifica... nell&apos;elenco dei veicoli e importare di nuovo il file per averli come rifornimenti in una tabella propria.</translation>
    </message>
    <message>
        <source>Amounts are taken as they stand: currencies are not converted.</source>
        <translation>Gli importi sono presi così come sono: le valute non vengono convertite.</translation>
    </message>
    <message>
        <source>trip records are not imported</source>
        <translation>i viaggi non vengono importati</translation>
    </message>
    <message>
        <source>section &quot;%1&quot; is not imported</source>
        <translation>la sezione &quot;%1&quot; non viene importata</translation>
    </message>
    <message>
        <source>income is not an expense</source>
        <translation>un&apos;entrata non è una spesa</translation>
    </message>
    <message>
        <source>record type &quot;%1&quot; is not a fill-up or a service</source>
        <translation>il tipo &quot;%1&quot; non è un rifornimento né una manutenzione</translation>
    </message>
    <message>
        <source>the first line is not a header: one field per line naming each column (Date, Odometer, Gallons, Price ...) must come first</source>
        <translation>la prima riga non è un&apos;intestazione: deve venire prima una riga che nomina ogni colonna (Date, Odometer, Gallons, Price ...)</translation>
    </message>
    <message>
        <source>its second fuel (%1 at %2) is not imported: the file does not say which fuel it is or what it cost</source>
        <translation>il suo secondo carburante (%1 a %2) non viene importato: il file non dice quale carburante sia né quanto sia costato</translation>
    </message>
    <message>
        <source>entity &quot;%1&quot; is not imported</source>
        <translation>l&apos;entità &quot;%1&quot; non viene importata</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is beyond 900000000000000, the largest value a table holds</source>
        <translation>%1 &quot;%2&quot; supera 900000000000000, il valore più grande che una tabella contiene</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a number</source>
        <translation>%1 &quot;%2&quot; non è un numero</translation>
    </message>
    <message>
        <source>a valuation, not an expense</source>
        <translation>una valutazione, non una spesa</translation>
    </message>
    <message>
        <source>an odometer reading without a cost</source>
        <translation>una lettura del contachilometri senza costo</translation>
    </message>
    <message>
        <source>record type &quot;%1&quot; is not known</source>
        <translation>il tipo &quot;%1&quot; è sconosciuto</translation>
    </message>
    <message>
        <source>invalid fueling</source>
        <translation>rifornimento non valido</translation>
    </message>
    <message>
        <source>no cost</source>
        <translation>nessun costo</translation>
    </message>
    <message>
        <source>no cost and no description</source>
        <translation>nessun costo e nessuna descrizione</translation>
    </message>
    <message>
        <source>a new distance chain: more than a year after the fill-up before (%1)</source>
        <translation>una nuova catena di distanze: più di un anno dopo il rifornimento precedente (%1)</translation>
    </message>
    <message>
        <source>a new distance chain: %1 on %2 would be no distance driven</source>
        <translation>una nuova catena di distanze: %1 con %2 non sarebbe alcuna distanza percorsa</translation>
    </message>
    <message>
        <source>a new distance chain: %1 on %2 would be %3 %4</source>
        <translation>una nuova catena di distanze: %1 con %2 darebbe %3 %4</translation>
    </message>
    <message>
        <source>odometer %1 is negative</source>
        <translation>il contachilometri %1 è negativo</translation>
    </message>
    <message>
        <source>trip distance %1 is negative</source>
        <translation>la distanza del tragitto %1 è negativa</translation>
    </message>
    <message>
        <source>volume %1 is negative</source>
        <translation>il volume %1 è negativo</translation>
    </message>
    <message>
        <source>the same fill-up as line %1 of the file</source>
        <translation>lo stesso rifornimento della riga %1 del file</translation>
    </message>
    <message>
        <source>odometer %1 is out of line with the fill-ups before and after it (%2 and %3), so it is set aside</source>
        <translation>il contachilometri %1 non è in linea con i rifornimenti prima e dopo (%2 e %3), perciò è messo da parte</translation>
    </message>
    <message>
        <source>odometer %1 is out of line with the fill-ups after it (%2 and %3), so it is set aside</source>
        <translation>il contachilometri %1 non è in linea con i rifornimenti successivi (%2 e %3), perciò è messo da parte</translation>
    </message>
    <message>
        <source>a cost without a volume is not a fill-up</source>
        <translation>un costo senza volume non è un rifornimento</translation>
    </message>
    <message>
        <source>no volume</source>
        <translation>nessun volume</translation>
    </message>
    <message>
        <source>odometer %1 is below the previous fill-up&apos;s %2</source>
        <translation>il contachilometri %1 è inferiore ai %2 del rifornimento precedente</translation>
    </message>
    <message>
        <source>first fill-up: distance since the one before is not known</source>
        <translation>primo rifornimento: la distanza dal precedente non è nota</translation>
    </message>
    <message>
        <source>the source starts a new distance chain here</source>
        <translation>l&apos;origine inizia qui una nuova catena di distanze</translation>
    </message>
    <message>
        <source>odometer worked out from the trip distance</source>
        <translation>contachilometri ricavato dalla distanza del tragitto</translation>
    </message>
    <message>
        <source>no odometer reading or trip distance</source>
        <translation>nessuna lettura del contachilometri né distanza del tragitto</translation>
    </message>
    <message>
        <source>partial fill-up</source>
        <translation>rifornimento parziale</translation>
    </message>
    <message>
        <source>missed fill-up before</source>
        <translation>rifornimento mancante prima</translation>
    </message>
    <message>
        <source>%1 x price does not give the total %2 to the cent</source>
        <translation>%1 × prezzo non dà il totale %2 al centesimo</translation>
    </message>
    <message>
        <source>a fill-up that cost nothing</source>
        <translation>un rifornimento che non è costato nulla</translation>
    </message>
    <message>
        <source>no price</source>
        <translation>nessun prezzo</translation>
    </message>
    <message>
        <source>a reminder: %1</source>
        <translation>un promemoria: %1</translation>
    </message>
    <message>
        <source>a reminder: %1, %4</source>
        <translation>un promemoria: %1, %4</translation>
    </message>
    <message>
        <source>a reminder: %1, due at %3</source>
        <translation>un promemoria: %1, in scadenza a %3</translation>
    </message>
    <message>
        <source>a reminder: %1, due at %3, %4</source>
        <translation>un promemoria: %1, in scadenza a %3, %4</translation>
    </message>
    <message>
        <source>a reminder: %1, due %2</source>
        <translation>un promemoria: %1, in scadenza il %2</translation>
    </message>
    <message>
        <source>a reminder: %1, due %2, %4</source>
        <translation>un promemoria: %1, in scadenza il %2, %4</translation>
    </message>
    <message>
        <source>a reminder: %1, due %2 or at %3</source>
        <translation>un promemoria: %1, in scadenza il %2 o a %3</translation>
    </message>
    <message>
        <source>a reminder: %1, due %2 or at %3, %4</source>
        <translation>un promemoria: %1, in scadenza il %2 o a %3, %4</translation>
    </message>
    <message>
        <source>reminder date &quot;%1&quot; is not a date</source>
        <translation>la data del promemoria &quot;%1&quot; non è una data</translation>
    </message>
    <message>
        <source>a reminder without a date, an odometer reading or a repeat</source>
        <translation>un promemoria senza data, lettura del contachilometri né ripetizione</translation>
    </message>
    <message>
        <source>the reminder `%1&apos; is there already</source>
        <translation>il promemoria &quot;%1&quot; esiste già</translation>
    </message>
    <message>
        <source>already in %1</source>
        <translation>già in %1</translation>
    </message>
    <message>
        <source>the %1 table&apos;s file could not be read (%2)</source>
        <translation>il file della tabella %1 non si è potuto leggere (%2)</translation>
    </message>
    <message>
        <source>the %1 table would have %2 rows, more than %3</source>
        <translation>la tabella %1 avrebbe %2 righe, più di %3</translation>
    </message>
    <message>
        <source>Distances in %1 are converted to %2, the vehicle&apos;s unit.</source>
        <translation>Le distanze in %1 sono convertite in %2, l&apos;unità del veicolo.</translation>
    </message>
    <message>
        <source>Volumes in %1 are converted to %2, the vehicle&apos;s unit.</source>
        <translation>I volumi in %1 sono convertiti in %2, l&apos;unità del veicolo.</translation>
    </message>
    <message>
        <source>Attach Imported Receipts</source>
        <translation>Allega le ricevute importate</translation>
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
        <translation>Fuelly (esportazione dell&apos;app)</translation>
    </message>
    <message>
        <source>Fuelly (services export)</source>
        <translation>Fuelly (esportazione delle manutenzioni)</translation>
    </message>
    <message>
        <source>Fuelly (web export)</source>
        <translation>Fuelly (esportazione web)</translation>
    </message>
    <message>
        <source>Other CSV file</source>
        <translation>Altro file CSV</translation>
    </message>
    <message>
        <source>LubeLogger gas records</source>
        <translation>LubeLogger rifornimenti</translation>
    </message>
    <message>
        <source>LubeLogger service records</source>
        <translation>LubeLogger manutenzioni</translation>
    </message>
    <message>
        <source>LubeLogger tax records</source>
        <translation>LubeLogger tasse</translation>
    </message>
    <message>
        <source>My Cars</source>
        <translation>My Cars</translation>
    </message>
    <message>
        <source>Tukan export</source>
        <translation>Esportazione di Tukan</translation>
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
        <translation>Spritmonitor rifornimenti</translation>
    </message>
    <message>
        <source>Spritmonitor costs</source>
        <translation>Spritmonitor spese</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>About Tukan</source>
        <translation>Informazioni su Tukan</translation>
    </message>
    <message>
        <source>Tukan</source>
        <translation>Tukan</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Versione 1.0</translation>
    </message>
    <message>
        <source>Tukan keyboard filter error: </source>
        <translation>Errore del filtro tastiera di Tukan: </translation>
    </message>
    <message>
        <source>Error filling table: </source>
        <translation>Errore nel riempimento della tabella: </translation>
    </message>
    <message>
        <source>).  Press `Yes&apos; to continue, or `No&apos; to terminate Tukan.</source>
        <translation>).  Premere `Sì&apos; per continuare o `No&apos; per chiudere Tukan.</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Digitazione</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Riga %1</translation>
    </message>
    <message>
        <source>Row %1, %2</source>
        <translation>Riga %1, %2</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; has no cell to go to</source>
        <translation>%1: &quot;%2&quot; non ha una cella in cui andare</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; - %3</source>
        <translation>%1: &quot;%2&quot; - %3</translation>
    </message>
    <message>
        <source>These cells were not pasted and keep what they held:</source>
        <translation>Queste celle non sono state incollate e mantengono il loro contenuto:</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>Error copying cells: </source>
        <translation>Errore nella copia delle celle: </translation>
    </message>
    <message>
        <source>Error clearing cells: </source>
        <translation>Errore nello svuotamento delle celle: </translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Error pasting cells: </source>
        <translation>Errore nell&apos;incollare le celle: </translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Error while preparing to sort table: </source>
        <translation>Errore nella preparazione dell&apos;ordinamento della tabella: </translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Ordina</translation>
    </message>
    <message>
        <source>Gasoline For %1</source>
        <translation>Benzina di %1</translation>
    </message>
    <message>
        <source>Maintenance For %1</source>
        <translation>Manutenzione di %1</translation>
    </message>
    <message>
        <source>Insurance Expenses For %1</source>
        <translation>Spese di assicurazione di %1</translation>
    </message>
    <message>
        <source>DMV Expenses For %1</source>
        <translation>Spese di bollo di %1</translation>
    </message>
    <message>
        <source>Purchase Expenses For  %1</source>
        <translation>Spese di acquisto di  %1</translation>
    </message>
    <message>
        <source>Other Expenses For %1</source>
        <translation>Altre spese di %1</translation>
    </message>
    <message>
        <source>Error setting gasoline table: </source>
        <translation>Errore nell&apos;impostare la tabella dei rifornimenti: </translation>
    </message>
    <message>
        <source>Error setting Maintenance table: </source>
        <translation>Errore nell&apos;impostare la tabella della manutenzione: </translation>
    </message>
    <message>
        <source>Error setting Insurance table: </source>
        <translation>Errore nell&apos;impostare la tabella dell&apos;assicurazione: </translation>
    </message>
    <message>
        <source>Error setting DMV table: </source>
        <translation>Errore nell&apos;impostare la tabella del bollo: </translation>
    </message>
    <message>
        <source>Error setting purchase table: </source>
        <translation>Errore nell&apos;impostare la tabella dell&apos;acquisto: </translation>
    </message>
    <message>
        <source>Error setting `Other Expenses&apos; table: </source>
        <translation>Errore nell&apos;impostare la tabella `Altre spese&apos;: </translation>
    </message>
    <message>
        <source>%1 is before %2&apos;s start date %3</source>
        <translation>%1 è prima della data di inizio %3 di %2</translation>
    </message>
    <message>
        <source>Type the date as %1.</source>
        <translation>Scrivere la data come %1.</translation>
    </message>
    <message>
        <source>Error: Invalid number format</source>
        <translation>Errore: formato numerico non valido</translation>
    </message>
    <message>
        <source>Error testing format of input: </source>
        <translation>Errore nel controllo del formato dell&apos;input: </translation>
    </message>
    <message>
        <source>Error with internal data storage: </source>
        <translation>Errore nella memoria interna dei dati: </translation>
    </message>
    <message>
        <source>). Press `Yes&apos; to continue, or `No&apos; to terminate Tukan.</source>
        <translation>). Premere `Sì&apos; per continuare o `No&apos; per chiudere Tukan.</translation>
    </message>
    <message>
        <source>Error loading Choose Vehicle form: </source>
        <translation>Errore nel caricamento del modulo Scelta veicolo: </translation>
    </message>
    <message>
        <source>Error adding new vehicle: </source>
        <translation>Errore nell&apos;aggiunta del nuovo veicolo: </translation>
    </message>
    <message>
        <source>Error with setup form: </source>
        <translation>Errore del modulo di impostazione: </translation>
    </message>
    <message>
        <source>Error while saving data: </source>
        <translation>Errore nel salvataggio dei dati: </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n row of %1&apos;s gasoline table at %2</source>
        <comment>Saved %n rows of %1&apos;s gasoline table at %2</comment>
        <translation>
            <numerusform>Salvata %n riga della tabella rifornimenti di %1 alle %2</numerusform>
            <numerusform>Salvate %n righe della tabella rifornimenti di %1 alle %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n row of %1&apos;s maintenance table at %2</source>
        <comment>Saved %n rows of %1&apos;s maintenance table at %2</comment>
        <translation>
            <numerusform>Salvata %n riga della tabella manutenzione di %1 alle %2</numerusform>
            <numerusform>Salvate %n righe della tabella manutenzione di %1 alle %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n row of %1&apos;s insurance table at %2</source>
        <comment>Saved %n rows of %1&apos;s insurance table at %2</comment>
        <translation>
            <numerusform>Salvata %n riga della tabella assicurazione di %1 alle %2</numerusform>
            <numerusform>Salvate %n righe della tabella assicurazione di %1 alle %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n row of %1&apos;s DMV table at %2</source>
        <comment>Saved %n rows of %1&apos;s DMV table at %2</comment>
        <translation>
            <numerusform>Salvata %n riga della tabella bollo di %1 alle %2</numerusform>
            <numerusform>Salvate %n righe della tabella bollo di %1 alle %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n row of %1&apos;s purchase table at %2</source>
        <comment>Saved %n rows of %1&apos;s purchase table at %2</comment>
        <translation>
            <numerusform>Salvata %n riga della tabella acquisto di %1 alle %2</numerusform>
            <numerusform>Salvate %n righe della tabella acquisto di %1 alle %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n row of %1&apos;s other expenses table at %2</source>
        <comment>Saved %n rows of %1&apos;s other expenses table at %2</comment>
        <translation>
            <numerusform>Salvata %n riga della tabella altre spese di %1 alle %2</numerusform>
            <numerusform>Salvate %n righe della tabella altre spese di %1 alle %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n row of %1&apos;s  table at %2</source>
        <comment>Saved %n rows of %1&apos;s  table at %2</comment>
        <translation>
            <numerusform>Salvata %n riga della tabella di %1 alle %2</numerusform>
            <numerusform>Salvate %n righe della tabella di %1 alle %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Tukan on-screen button error: </source>
        <translation>Errore di un pulsante di Tukan: </translation>
    </message>
    <message>
        <source>Error deleting row: </source>
        <translation>Errore nell&apos;eliminazione della riga: </translation>
    </message>
    <message>
        <source>Delete the highlighted row?</source>
        <translation>Eliminare la riga evidenziata?</translation>
    </message>
    <message>
        <source>Tukan Warning</source>
        <translation>Avviso di Tukan</translation>
    </message>
    <message>
        <source>Delete Row</source>
        <translation>Elimina riga</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Benzina</translation>
    </message>
    <message>
        <source>Maint.</source>
        <translation>Manut.</translation>
    </message>
    <message>
        <source>Insur.</source>
        <translation>Assic.</translation>
    </message>
    <message>
        <source>DMV</source>
        <translation>bollo</translation>
    </message>
    <message>
        <source>Purchase</source>
        <translation>Acquisto</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Select Vehicle</source>
        <translation>Scegli veicolo</translation>
    </message>
    <message>
        <source>Save Data</source>
        <translation>Salva dati</translation>
    </message>
    <message>
        <source>Recalculate</source>
        <translation>Ricalcola</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Vehicle...</source>
        <translation>&amp;Veicolo...</translation>
    </message>
    <message>
        <source>Save &amp;Data</source>
        <translation>Salva &amp;dati</translation>
    </message>
    <message>
        <source>&amp;Setup...</source>
        <translation>&amp;Impostazioni...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Stampa...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Table</source>
        <translation>&amp;Tabella</translation>
    </message>
    <message>
        <source>&amp;Gasoline</source>
        <translation>&amp;Benzina</translation>
    </message>
    <message>
        <source>&amp;Maintenance</source>
        <translation>&amp;Manutenzione</translation>
    </message>
    <message>
        <source>&amp;Insurance</source>
        <translation>&amp;Assicurazione</translation>
    </message>
    <message>
        <source>&amp;DMV</source>
        <translation>B&amp;ollo</translation>
    </message>
    <message>
        <source>&amp;Purchase</source>
        <translation>A&amp;cquisto</translation>
    </message>
    <message>
        <source>&amp;Other Expenses</source>
        <translation>A&amp;ltre spese</translation>
    </message>
    <message>
        <source>&amp;Analyze</source>
        <translation>A&amp;nalizza</translation>
    </message>
    <message>
        <source>&amp;Sort Table...</source>
        <translation>&amp;Ordina tabella...</translation>
    </message>
    <message>
        <source>S&amp;tatistics...</source>
        <translation>S&amp;tatistiche...</translation>
    </message>
    <message>
        <source>&amp;Graphs...</source>
        <translation>&amp;Grafici...</translation>
    </message>
    <message>
        <source>&amp;Reminders...</source>
        <translation>&amp;Promemoria...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;Tukan Help</source>
        <translation>Guida di &amp;Tukan</translation>
    </message>
    <message>
        <source>&amp;About ...</source>
        <translation>&amp;Informazioni...</translation>
    </message>
    <message>
        <source>Error setting window: </source>
        <translation>Errore nell&apos;impostare la finestra: </translation>
    </message>
    <message>
        <source>Table Filler</source>
        <translation>Riempitabella</translation>
    </message>
    <message>
        <source>Tukan: %1</source>
        <translation>Tukan: %1</translation>
    </message>
    <message>
        <source>Select Mode</source>
        <translation>Scegli tabella</translation>
    </message>
    <message>
        <source>Error setting column widths: </source>
        <translation>Errore nell&apos;impostare le larghezze delle colonne: </translation>
    </message>
    <message>
        <source>Error saving column widths to array: </source>
        <translation>Errore nel salvare le larghezze delle colonne: </translation>
    </message>
    <message>
        <source>Error resizing Tukan: </source>
        <translation>Errore nel ridimensionare Tukan: </translation>
    </message>
    <message>
        <source>Error adjusting columns: </source>
        <translation>Errore nell&apos;adattare le colonne: </translation>
    </message>
    <message>
        <source>Error adjusting column widths: </source>
        <translation>Errore nell&apos;adattare le larghezze delle colonne: </translation>
    </message>
    <message>
        <source>Welcome to Tukan, the logbook of what your vehicles cost to run.</source>
        <translation>Benvenuti in Tukan, il registro di quanto costano i vostri veicoli.</translation>
    </message>
    <message>
        <source>Add your first vehicle</source>
        <translation>Aggiungi il primo veicolo</translation>
    </message>
    <message>
        <source>Kept your costs in another logbook app? Add the vehicle first, then File → Import History... brings that history in.</source>
        <translation>Teneva le spese in un&apos;altra app? Aggiunga prima il veicolo, poi File → Importa storico... porta dentro quello storico.</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;getting-started&quot;&gt;Read the first steps in the manual&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;getting-started&quot;&gt;Leggere i primi passi nel manuale&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Diesel</source>
        <translation>Diesel</translation>
    </message>
    <message>
        <source>Electric</source>
        <translation>Elettrico</translation>
    </message>
    <message>
        <source>P&amp;artial Fill-Up</source>
        <translation>Rifornimento &amp;parziale</translation>
    </message>
    <message>
        <source>&amp;Missed Fill-Up Before</source>
        <translation>Rifornimento &amp;mancante prima</translation>
    </message>
    <message>
        <source>Error marking the fill-up: </source>
        <translation>Errore nel contrassegnare il rifornimento: </translation>
    </message>
    <message>
        <source>Put the cursor on a fill-up to mark it.</source>
        <translation>Mettere il cursore su un rifornimento per contrassegnarlo.</translation>
    </message>
    <message>
        <source>Row %1 is marked as a partial fill-up.</source>
        <translation>La riga %1 è contrassegnata come rifornimento parziale.</translation>
    </message>
    <message>
        <source>Row %1 is no longer marked as a partial fill-up.</source>
        <translation>La riga %1 non è più contrassegnata come rifornimento parziale.</translation>
    </message>
    <message>
        <source>Row %1 is marked: a fill-up before it was missed.</source>
        <translation>La riga %1 è contrassegnata: manca un rifornimento prima.</translation>
    </message>
    <message>
        <source>Row %1 is no longer marked as following a missed fill-up.</source>
        <translation>La riga %1 non è più contrassegnata come successiva a un rifornimento mancante.</translation>
    </message>
    <message>
        <source>partial</source>
        <translation>parziale</translation>
    </message>
    <message>
        <source>missed before</source>
        <translation>mancante prima</translation>
    </message>
    <message>
        <source>A partial fill-up: no economy of its own; its fuel counts toward the next full fill-up.</source>
        <translation>Un rifornimento parziale: nessun consumo proprio; il suo carburante conta per il prossimo pieno.</translation>
    </message>
    <message>
        <source>A fill-up before this one was not logged: this fill-up shows no economy.</source>
        <translation>Un rifornimento precedente non è stato registrato: questo rifornimento non mostra consumo.</translation>
    </message>
    <message>
        <source>No economy: a fill-up was not logged before the partial fill-ups ahead of this one.</source>
        <translation>Nessun consumo: un rifornimento non è stato registrato prima dei rifornimenti parziali che precedono questo.</translation>
    </message>
    <message numerus="yes">
        <source>Economy since the last full fill-up, with the fuel of %n partial fill-up.</source>
        <comment>Economy since the last full fill-up, with the fuel of %n partial fill-ups.</comment>
        <translation>
            <numerusform>Consumo dall&apos;ultimo pieno, con il carburante di %n rifornimento parziale.</numerusform>
            <numerusform>Consumo dall&apos;ultimo pieno, con il carburante di %n rifornimenti parziali.</numerusform>
        </translation>
    </message>
    <message>
        <source>%2 For %1</source>
        <translation>%2 di %1</translation>
    </message>
    <message>
        <source>Error setting second energy table: </source>
        <translation>Errore nell&apos;impostare la tabella della seconda energia: </translation>
    </message>
    <message>
        <source>%1 %2 is below %3 %4</source>
        <translation>%1 %2 è sotto %3 %4</translation>
    </message>
    <message numerus="yes">
        <source>Saved %n row of %1&apos;s %3 table at %2</source>
        <comment>Saved %n rows of %1&apos;s %3 table at %2</comment>
        <translation>
            <numerusform>Salvata %n riga della tabella %3 di %1 alle %2</numerusform>
            <numerusform>Salvate %n righe della tabella %3 di %1 alle %2</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Compare Vehicles...</source>
        <translation>&amp;Confronta veicoli...</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>Error accessing file `%1&apos;: %2 (Error #%3)</source>
        <translation>Errore di accesso al file `%1&apos;: %2 (Errore #%3)</translation>
    </message>
    <message>
        <source>Tukan Error</source>
        <translation>Errore di Tukan</translation>
    </message>
    <message>
        <source>Can&apos;t find Tukan&apos;s help file &quot;TUKAN1.HLP&quot;.  Please be sure that it exists in the same directory as the other Tukan files.</source>
        <translation>Impossibile trovare il file della guida di Tukan &quot;TUKAN1.HLP&quot;.  Verificare che si trovi nella stessa cartella degli altri file di Tukan.</translation>
    </message>
    <message>
        <source>Can&apos;t seem to be able to open the Help file by this method.  Please press F1 instead.  (Error #%1%2)</source>
        <translation>Sembra impossibile aprire il file della guida in questo modo.  Premere invece F1.  (Errore #%1%2)</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Error: Tukan&apos;s graphing program, tukang1, is not installed.  Tukan looked for it where its package installs it, %2.  Install Tukan&apos;s package again (sudo apt install ./tukan_*_amd64.deb), or, in a build from Tukan&apos;s sources, build everything (scripts/build.sh) so that tukang1 lies beside tukan.</source>
        <translation>Errore: il programma dei grafici di Tukan, tukang1, non è installato.  Tukan l&apos;ha cercato dove lo installa il suo pacchetto, %2.  Reinstallare il pacchetto di Tukan (sudo apt install ./tukan_*_amd64.deb) oppure, in una compilazione dai sorgenti di Tukan, compilare tutto (scripts/build.sh) perché tukang1 stia accanto a tukan.</translation>
    </message>
    <message>
        <source>Error: Tukan&apos;s graphing program, tukang1, is not installed.  Tukan looked for it in its own folder, %1, and where its package installs it, %2.  Install Tukan&apos;s package again (sudo apt install ./tukan_*_amd64.deb), or, in a build from Tukan&apos;s sources, build everything (scripts/build.sh) so that tukang1 lies beside tukan.</source>
        <translation>Errore: il programma dei grafici di Tukan, tukang1, non è installato.  Tukan l&apos;ha cercato nella sua cartella, %1, e dove lo installa il suo pacchetto, %2.  Reinstallare il pacchetto di Tukan (sudo apt install ./tukan_*_amd64.deb) oppure, in una compilazione dai sorgenti di Tukan, compilare tutto (scripts/build.sh) perché tukang1 stia accanto a tukan.</translation>
    </message>
    <message>
        <source>  The %1 in the data folder, %2, was not started: Tukan never runs a program from the data folder, which a sync tool or another computer may have put there.</source>
        <translation>  %1 nella cartella dei dati, %2, non è stato avviato: Tukan non avvia mai un programma dalla cartella dei dati, dove potrebbe averlo messo uno strumento di sincronizzazione o un altro computer.</translation>
    </message>
    <message>
        <source>Tukan Error</source>
        <translation>Errore di Tukan</translation>
    </message>
    <message>
        <source>Error loading graphing module, `TUKANG1.EXE&apos;: %1</source>
        <translation>Errore nel caricamento del modulo grafici `TUKANG1.EXE&apos;: %1</translation>
    </message>
    <message>
        <source>Maintenance Data For: %1</source>
        <translation>Dati manutenzione di: %1</translation>
    </message>
    <message>
        <source>Insurance Expenses For: %1</source>
        <translation>Spese di assicurazione di: %1</translation>
    </message>
    <message>
        <source>DMV Expenses For: %1</source>
        <translation>Spese di bollo di: %1</translation>
    </message>
    <message>
        <source>Purchase Expenses For: %1</source>
        <translation>Spese di acquisto di: %1</translation>
    </message>
    <message>
        <source>`Other&apos; Expenses For: %1</source>
        <translation>Spese `Altre&apos; di: %1</translation>
    </message>
    <message>
        <source>Printer cancellation or error.  Cancelling print request...</source>
        <translation>Annullamento o errore della stampante.  Annullamento della stampa...</translation>
    </message>
    <message>
        <source>).  Cancelling print request.</source>
        <translation>).  Annullamento della stampa.</translation>
    </message>
    <message>
        <source>Selected font, %1,is invalid for the selected printer.  Will attempt to use `Roman&apos; font...</source>
        <translation>Il carattere scelto, %1, non è valido per la stampante scelta.  Si proverà il carattere `Roman&apos;...</translation>
    </message>
    <message>
        <source>Tukan Printing Error</source>
        <translation>Errore di stampa di Tukan</translation>
    </message>
    <message>
        <source>`Roman&apos; font is invalid for selected printer.  Will use printer&apos;s default font.</source>
        <translation>Il carattere `Roman&apos; non è valido per la stampante scelta.  Si userà il carattere predefinito della stampante.</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 di %2</translation>
    </message>
    <message>
        <source>[Gasoline] Data For: %1</source>
        <translation>Dati [Gasoline] di: %1</translation>
    </message>
    <message>
        <source>Error while printing: </source>
        <translation>Errore durante la stampa: </translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>Restore Unsaved Changes</source>
        <translation>Ripristina le modifiche non salvate</translation>
    </message>
    <message>
        <source>%1 should hold the unsaved changes of an earlier Tukan, but it cannot be read as such. It stays in the data folder as it is.</source>
        <translation>%1 dovrebbe contenere le modifiche non salvate di un Tukan precedente, ma non si può leggere come tale. Resta così com&apos;è nella cartella dei dati.</translation>
    </message>
    <message>
        <source>Tukan</source>
        <translation>Tukan</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Scarta</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Più tardi</translation>
    </message>
    <message>
        <source>The unsaved changes to %1 are back in the table; Save Data keeps them.</source>
        <translation>Le modifiche non salvate di %1 sono di nuovo nella tabella; Salva dati le conserva.</translation>
    </message>
    <message>
        <source>Error restoring unsaved changes: </source>
        <translation>Errore nel ripristino delle modifiche non salvate: </translation>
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
            <numerusform>%1 miglio</numerusform>
            <numerusform>%1 miglia</numerusform>
        </translation>
    </message>
    <message>
        <source>no mileage yet</source>
        <translation>ancora nessun chilometraggio</translation>
    </message>
    <message>
        <source>done %1</source>
        <translation>fatto il %1</translation>
    </message>
    <message>
        <source>not scheduled</source>
        <translation>non pianificato</translation>
    </message>
    <message>
        <source>due now</source>
        <translation>da fare ora</translation>
    </message>
    <message>
        <source>overdue by %1 / %2</source>
        <translation>in ritardo di %1 / %2</translation>
    </message>
    <message>
        <source>overdue by %1</source>
        <translation>in ritardo di %1</translation>
    </message>
    <message>
        <source>due today</source>
        <translation>da fare oggi</translation>
    </message>
    <message>
        <source>due in %1 / %2</source>
        <translation>da fare tra %1 / %2</translation>
    </message>
    <message>
        <source>due in %1</source>
        <translation>da fare tra %1</translation>
    </message>
    <message>
        <source>in %1 / %2</source>
        <translation>tra %1 / %2</translation>
    </message>
    <message>
        <source>in %1</source>
        <translation>tra %1</translation>
    </message>
    <message numerus="yes">
        <source>%n month</source>
        <comment>%n months</comment>
        <translation>
            <numerusform>%n mese</numerusform>
            <numerusform>%n mesi</numerusform>
        </translation>
    </message>
    <message>
        <source>every %1 or %2</source>
        <translation>ogni %1 o %2</translation>
    </message>
    <message>
        <source>every %1</source>
        <translation>ogni %1</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Close the reminder line</source>
        <translation>Chiudi la riga dei promemoria</translation>
    </message>
    <message>
        <source>%1 — Show</source>
        <translation>%1 — Mostra</translation>
    </message>
    <message>
        <source>Tukan Reminder</source>
        <translation>Promemoria di Tukan</translation>
    </message>
    <message>
        <source>What is due:</source>
        <translation>Cosa va fatto:</translation>
    </message>
    <message>
        <source>What is due</source>
        <translation>Cosa va fatto</translation>
    </message>
    <message>
        <source>Its table:</source>
        <translation>La sua tabella:</translation>
    </message>
    <message>
        <source>Its table</source>
        <translation>La sua tabella</translation>
    </message>
    <message>
        <source>Due date:</source>
        <translation>Scadenza:</translation>
    </message>
    <message>
        <source>Due date</source>
        <translation>Data di scadenza</translation>
    </message>
    <message>
        <source>or at mileage:</source>
        <translation>o al chilometraggio:</translation>
    </message>
    <message>
        <source>Due mileage</source>
        <translation>Chilometraggio di scadenza</translation>
    </message>
    <message>
        <source>Repeats every (months):</source>
        <translation>Si ripete ogni (mesi):</translation>
    </message>
    <message>
        <source>Repeat every months</source>
        <translation>Ripeti ogni mesi</translation>
    </message>
    <message>
        <source>or (%1):</source>
        <translation>o (%1):</translation>
    </message>
    <message>
        <source>Repeat every %1</source>
        <translation>Ripeti ogni %1</translation>
    </message>
    <message>
        <source>Fixed schedule: the next due counts from the last due, not from when it was done</source>
        <translation>Calendario fisso: la scadenza successiva conta dall&apos;ultima scadenza, non da quando è stato fatto</translation>
    </message>
    <message>
        <source>Due soon within (days):</source>
        <translation>A breve entro (giorni):</translation>
    </message>
    <message>
        <source>Due soon within days</source>
        <translation>A breve entro giorni</translation>
    </message>
    <message>
        <source>Due soon within %1</source>
        <translation>A breve entro %1</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Tukan</source>
        <translation>Tukan</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>ancora nessuno</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Promemoria</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Scadenza</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Manca</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Ripetizione</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabella</translation>
    </message>
    <message>
        <source>Tukan Warning</source>
        <translation>Avviso di Tukan</translation>
    </message>
    <message>
        <source>Type what is due, as: Oil change</source>
        <translation>Scrivere cosa va fatto, per esempio: Cambio olio</translation>
    </message>
    <message>
        <source>Type the due date as %1, as %2, or leave it empty.</source>
        <translation>Scrivere la data di scadenza come %1, per esempio %2, o lasciarla vuota.</translation>
    </message>
    <message>
        <source>Type the due mileage as a number of %1, as 25000, or leave it empty.</source>
        <translation>Scrivere il chilometraggio di scadenza come numero di %1, per esempio 25000, o lasciarlo vuoto.</translation>
    </message>
    <message>
        <source>Type how many months apart as a whole number from 0 to 1200, as 6, or leave it empty.</source>
        <translation>Scrivere ogni quanti mesi come numero intero da 0 a 1200, per esempio 6, o lasciarlo vuoto.</translation>
    </message>
    <message>
        <source>Type how many %1 apart as a number, as 5000, or leave it empty.</source>
        <translation>Scrivere ogni quante %1 come numero, per esempio 5000, o lasciarlo vuoto.</translation>
    </message>
    <message>
        <source>Type the days of the due-soon window as a whole number from 0 to 3660, as 30, or leave it empty for the setup&apos;s %1.</source>
        <translation>Scrivere i giorni del preavviso come numero intero da 0 a 3660, per esempio 30, o lasciarlo vuoto per i %1 delle impostazioni.</translation>
    </message>
    <message>
        <source>Type the %1 of the due-soon window as a number, as 500, or leave it empty for the setup&apos;s %2.</source>
        <translation>Scrivere le %1 del preavviso come numero, per esempio 500, o lasciarlo vuoto per le %2 delle impostazioni.</translation>
    </message>
    <message>
        <source>Give a due date, a due mileage or how often it repeats, so that the reminder knows when it is due.</source>
        <translation>Indicare una data di scadenza, un chilometraggio di scadenza o ogni quanto si ripete, perché il promemoria sappia quando scade.</translation>
    </message>
    <message>
        <source>Type the days of the due-soon window as a whole number from 0 to 3660, as 30.</source>
        <translation>Scrivere i giorni del preavviso come numero intero da 0 a 3660, per esempio 30.</translation>
    </message>
    <message>
        <source>Type the miles of the due-soon window as a number, as 500.</source>
        <translation>Scrivere le miglia del preavviso come numero, per esempio 500.</translation>
    </message>
    <message>
        <source>Error saving reminder defaults to disk: </source>
        <translation>Errore nel salvataggio delle impostazioni dei promemoria: </translation>
    </message>
    <message>
        <source>%1 could not be read whole</source>
        <translation>%1 non si è potuto leggere per intero</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>(reminders damaged)</source>
        <translation>(promemoria danneggiati)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>danneggiato</translation>
    </message>
    <message>
        <source>%1 in record %2</source>
        <translation>%1 nel record %2</translation>
    </message>
    <message>
        <source>%1 could not be read whole (%2): the reminders before the fault are shown, and a change keeps the old file as a backup.</source>
        <translation>%1 non si è potuto leggere per intero (%2): vengono mostrati i promemoria prima del guasto, e una modifica conserva il vecchio file come copia di sicurezza.</translation>
    </message>
    <message>
        <source>Error saving reminders to disk: </source>
        <translation>Errore nel salvataggio dei promemoria: </translation>
    </message>
    <message>
        <source>%1 had not loaded whole, so its old content was kept as %2.</source>
        <translation>%1 non era stato caricato per intero, quindi il suo vecchio contenuto è stato conservato come %2.</translation>
    </message>
    <message>
        <source>Error removing the vehicle&apos;s reminders: </source>
        <translation>Errore nella rimozione dei promemoria del veicolo: </translation>
    </message>
    <message>
        <source>Error with reminders form: </source>
        <translation>Errore del modulo dei promemoria: </translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Promemoria</translation>
    </message>
    <message>
        <source>Current mileage: %1, on %2</source>
        <translation>Chilometraggio attuale: %1, il %2</translation>
    </message>
    <message>
        <source>Tukan Reminders</source>
        <translation>Promemoria di Tukan</translation>
    </message>
    <message>
        <source>Current mileage:</source>
        <translation>Chilometraggio attuale:</translation>
    </message>
    <message>
        <source>Current mileage</source>
        <translation>Chilometraggio attuale</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Aggiungi...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Modifica...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Done...</source>
        <translation>Fatto...</translation>
    </message>
    <message>
        <source>Error preparing the reminder&apos;s row: </source>
        <translation>Errore nella preparazione della riga del promemoria: </translation>
    </message>
    <message>
        <source>The table has no free row for `%1&apos;.</source>
        <translation>La tabella non ha righe libere per `%1&apos;.</translation>
    </message>
    <message>
        <source>Error marking a reminder done: </source>
        <translation>Errore nel segnare un promemoria come fatto: </translation>
    </message>
    <message>
        <source>Mark the reminder `%1&apos; done on %2 at %3 %4?</source>
        <translation>Segnare il promemoria `%1&apos; come fatto il %2 a %3 %4?</translation>
    </message>
    <message>
        <source>Mark the reminder `%1&apos; done on %2?</source>
        <translation>Segnare il promemoria `%1&apos; come fatto il %2?</translation>
    </message>
    <message numerus="yes">
        <source>%n day</source>
        <comment>%n days</comment>
        <translation>
            <numerusform>%n giorno</numerusform>
            <numerusform>%n giorni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n week</source>
        <comment>%n weeks</comment>
        <translation>
            <numerusform>%n settimana</numerusform>
            <numerusform>%n settimane</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n year</source>
        <comment>%n years</comment>
        <translation>
            <numerusform>%n anno</numerusform>
            <numerusform>%n anni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 %2 (and %n more)</source>
        <comment>%1 %2 (and %n more)</comment>
        <translation>
            <numerusform>%1 %2 (e %n altro)</numerusform>
            <numerusform>%1 %2 (e altri %n)</numerusform>
        </translation>
    </message>
    <message>
        <source>Due [Mileage]</source>
        <translation>[Mileage] di scadenza</translation>
    </message>
    <message>
        <source>Remove the reminder `%1&apos;?</source>
        <translation>Rimuovere il promemoria &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>Setup</name>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Language of the interface</source>
        <translation>Lingua dell&apos;interfaccia</translation>
    </message>
    <message>
        <source>As the desktop</source>
        <translation>Come il desktop</translation>
    </message>
    <message>
        <source>Change Font...</source>
        <translation>Cambia carattere...</translation>
    </message>
    <message>
        <source>Current Font Name:</source>
        <translation>Carattere attuale:</translation>
    </message>
    <message>
        <source>Current Font Size:</source>
        <translation>Dimensione attuale:</translation>
    </message>
    <message>
        <source>Tukan Advanced Setup</source>
        <translation>Impostazioni avanzate di Tukan</translation>
    </message>
    <message>
        <source>Error loading Advanced Setup form: </source>
        <translation>Errore nel caricamento del modulo Impostazioni avanzate: </translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>These settings have been called &quot;Advanced&quot;, because careless settings can cause problems with Tukan.  Press &quot;F1&quot; for help and information.</source>
        <translation>Queste impostazioni si chiamano &quot;avanzate&quot; perché impostazioni incaute possono creare problemi a Tukan.  Premere &quot;F1&quot; per aiuto e informazioni.</translation>
    </message>
    <message>
        <source>Printer Font</source>
        <translation>Carattere di stampa</translation>
    </message>
    <message>
        <source>Current printer font name</source>
        <translation>Carattere di stampa attuale</translation>
    </message>
    <message>
        <source>Current printer font size</source>
        <translation>Dimensione attuale del carattere di stampa</translation>
    </message>
    <message>
        <source>On-Screen Table Font</source>
        <translation>Carattere della tabella a schermo</translation>
    </message>
    <message>
        <source>Current table font name</source>
        <translation>Carattere attuale della tabella</translation>
    </message>
    <message>
        <source>Current table font size</source>
        <translation>Dimensione attuale del carattere della tabella</translation>
    </message>
    <message>
        <source> Maximum Number of Rows in Tables</source>
        <translation> Numero massimo di righe delle tabelle</translation>
    </message>
    <message>
        <source>Current Number of Rows:</source>
        <translation>Numero attuale di righe:</translation>
    </message>
    <message>
        <source>Current number of rows</source>
        <translation>Numero attuale di righe</translation>
    </message>
    <message>
        <source>New Number of Rows:</source>
        <translation>Nuovo numero di righe:</translation>
    </message>
    <message>
        <source>New number of rows</source>
        <translation>Nuovo numero di righe</translation>
    </message>
    <message>
        <source>Error filtering new rows entry: </source>
        <translation>Errore nel filtrare il nuovo numero di righe: </translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Imposta</translation>
    </message>
    <message>
        <source>Restore &quot;Factory&quot; Defaults</source>
        <translation>Ripristina le impostazioni &quot;di fabbrica&quot;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Error setting table font: </source>
        <translation>Errore nell&apos;impostare il carattere della tabella: </translation>
    </message>
    <message>
        <source>Error setting printer font: </source>
        <translation>Errore nell&apos;impostare il carattere di stampa: </translation>
    </message>
    <message>
        <source>Type the number of rows in digits, for example 500</source>
        <translation>Scrivere il numero di righe in cifre, per esempio 500</translation>
    </message>
    <message>
        <source>The minimum number of rows is 6</source>
        <translation>Il numero minimo di righe è 6</translation>
    </message>
    <message>
        <source>The maximum number of rows is 2000</source>
        <translation>Il numero massimo di righe è 2000</translation>
    </message>
    <message>
        <source>Error setting new rows: </source>
        <translation>Errore nell&apos;impostare il nuovo numero di righe: </translation>
    </message>
    <message>
        <source>Error saving advanced setup settings to disk: </source>
        <translation>Errore nel salvataggio delle impostazioni avanzate: </translation>
    </message>
    <message>
        <source>Error loading default setup data: </source>
        <translation>Errore nel caricamento dei dati di impostazione: </translation>
    </message>
    <message>
        <source>Error loading advanced setup data: </source>
        <translation>Errore nel caricamento delle impostazioni avanzate: </translation>
    </message>
    <message>
        <source>Error loading column widths: </source>
        <translation>Errore nel caricamento delle larghezze delle colonne: </translation>
    </message>
    <message>
        <source>).  Will use default settings instead.</source>
        <translation>).  Verranno usate le impostazioni predefinite.</translation>
    </message>
    <message>
        <source>Tukan Setup</source>
        <translation>Impostazioni di Tukan</translation>
    </message>
    <message>
        <source>Error loading Setup form: </source>
        <translation>Errore nel caricamento del modulo di impostazione: </translation>
    </message>
    <message>
        <source>Default Vehicle</source>
        <translation>Veicolo predefinito</translation>
    </message>
    <message>
        <source>Last &quot;Save Data&quot;</source>
        <translation>Ultimo &quot;Salva dati&quot;</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Default Mode</source>
        <translation>Tabella predefinita</translation>
    </message>
    <message>
        <source>Gasoline</source>
        <translation>Benzina</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Manutenzione</translation>
    </message>
    <message>
        <source>Insurance</source>
        <translation>Assicurazione</translation>
    </message>
    <message>
        <source>DMV</source>
        <translation>bollo</translation>
    </message>
    <message>
        <source>Purchase</source>
        <translation>Acquisto</translation>
    </message>
    <message>
        <source>&quot;Other&quot; Expenses</source>
        <translation>Spese &quot;Altre&quot;</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Promemoria</translation>
    </message>
    <message>
        <source>Due soon within</source>
        <translation>A breve entro</translation>
    </message>
    <message>
        <source>Reminders due soon within days</source>
        <translation>Promemoria a breve entro giorni</translation>
    </message>
    <message>
        <source>days or</source>
        <translation>giorni o</translation>
    </message>
    <message>
        <source>Color...</source>
        <translation>Colore...</translation>
    </message>
    <message>
        <source>Advanced Settings...</source>
        <translation>Impostazioni avanzate...</translation>
    </message>
    <message>
        <source>Tukan</source>
        <translation>Tukan</translation>
    </message>
    <message>
        <source>Error loading default data: </source>
        <translation>Errore nel caricamento dei dati predefiniti: </translation>
    </message>
    <message>
        <source>Error setting color: </source>
        <translation>Errore nell&apos;impostare il colore: </translation>
    </message>
    <message>
        <source>Error saving column widths to disk: </source>
        <translation>Errore nel salvataggio delle larghezze delle colonne: </translation>
    </message>
    <message>
        <source>Error saving settings to disk: </source>
        <translation>Errore nel salvataggio delle impostazioni: </translation>
    </message>
    <message>
        <source>Reminders due soon within %1</source>
        <translation>Promemoria a breve entro %1</translation>
    </message>
    <message>
        <source>Tukan speaks %1 from its next start; the graphs and the help opened from now on speak it already.</source>
        <translation>Tukan parla %1 dal prossimo avvio; i grafici e la guida aperti da ora in poi lo parlano già.</translation>
    </message>
    <message>
        <source>Tukan speaks the desktop&apos;s language, %1, from its next start; the graphs and the help opened from now on speak it already.</source>
        <translation>Tukan parla la lingua del desktop, %1, dal prossimo avvio; i grafici e la guida aperti da ora in poi la parlano già.</translation>
    </message>
    <message>
        <source>The last one used</source>
        <translation>L&apos;ultimo usato</translation>
    </message>
    <message>
        <source>Tukan shows it from its next start, the graphs and the help at once.</source>
        <translation>Tukan la mostra dal prossimo avvio, i grafici e la guida subito.</translation>
    </message>
</context>
<context>
    <name>SharedFolder</name>
    <message>
        <source>The lock file %1 had been deleted from this data folder while Tukan was using it (a sync tool may have done so). Tukan has put it back, so that a Tukan started here finds the folder in use.</source>
        <translation>Il file di blocco %1 è stato cancellato da questa cartella dei dati mentre Tukan la usava (forse da uno strumento di sincronizzazione). Tukan l&apos;ha rimesso, perché un Tukan avviato qui trovi la cartella in uso.</translation>
    </message>
    <message>
        <source>This data folder is read-only: Tukan may not write there (%1):<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>Open it read-only (nothing can be saved), or quit?</source>
        <translation>Questa cartella dei dati è di sola lettura: Tukan non può scriverci (%1):
%2

Aprirla in sola lettura (non si può salvare nulla) o uscire?</translation>
    </message>
    <message>
        <source>Open Read-Only</source>
        <translation>Apri in sola lettura</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Another Tukan (%1) is using this data folder:<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>Its lock was written %3 ago on another computer, so this one cannot tell whether that Tukan still runs. Open the folder read-only (nothing can be saved), take it over, or quit?<byte value="xd"/><byte value="xd"/>Take over only when that Tukan has ended: two Tukans saving into one folder replace each other&apos;s changes. A lock not written for a day is taken over without asking.</source>
        <translation>Un altro Tukan (%1) sta usando questa cartella dei dati:
%2

Il suo blocco è stato scritto %3 fa su un altro computer, quindi questo non può sapere se quel Tukan è ancora attivo. Aprire la cartella in sola lettura (non si può salvare nulla), subentrare o uscire?

Subentrare solo quando quel Tukan è terminato: due Tukan che salvano in una cartella sostituiscono le modifiche l&apos;uno dell&apos;altro. Un blocco non scritto da un giorno viene rilevato senza chiedere.</translation>
    </message>
    <message>
        <source>Take Over</source>
        <translation>Subentra</translation>
    </message>
    <message>
        <source>Another Tukan is using this data folder:<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Open it read-only (nothing can be saved), or quit?</source>
        <translation>Un altro Tukan sta usando questa cartella dei dati:
%1

Aprirla in sola lettura (non si può salvare nulla) o uscire?</translation>
    </message>
    <message>
        <source>Another Tukan (%1) is using this data folder:<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>Open it read-only (nothing can be saved), or quit?</source>
        <translation>Un altro Tukan (%1) sta usando questa cartella dei dati:
%2

Aprirla in sola lettura (non si può salvare nulla) o uscire?</translation>
    </message>
    <message>
        <source>Another Tukan (%1) took over this data folder</source>
        <translation>Un altro Tukan (%1) è subentrato in questa cartella dei dati</translation>
    </message>
    <message>
        <source>%1, so nothing was saved.<byte value="xd"/>To save here, quit this Tukan, end the other one, and start Tukan again.</source>
        <translation>%1, quindi non è stato salvato nulla.
Per salvare qui, uscire da questo Tukan, chiudere l&apos;altro e avviare di nuovo Tukan.</translation>
    </message>
    <message>
        <source>nothing new</source>
        <translation>niente di nuovo</translation>
    </message>
    <message>
        <source>%1 could not be merged into %2: %3 (Error # %4). It stays beside it, and the next start tries again.</source>
        <translation>%1 non si è potuto unire a %2: %3 (Errore # %4). Resta accanto, e il prossimo avvio riprova.</translation>
    </message>
    <message>
        <source>%1 stays as it is; its copy %2 is kept in the history.</source>
        <translation>%1 resta com&apos;è; la sua copia %2 è conservata nello storico.</translation>
    </message>
    <message>
        <source>Merged %1 into %2 (%3); the copy is kept in the history.</source>
        <translation>%1 unito a %2 (%3); la copia è conservata nello storico.</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Unisci</translation>
    </message>
    <message>
        <source>Your unsaved edits are merged with it when you save.</source>
        <translation>Le modifiche non salvate vi vengono unite al salvataggio.</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2) was changed by another program after Tukan read it, and %n row was changed both there and here.<byte value="xd"/><byte value="xd"/>Keep Both: save the changes of both, with both versions of that row.<byte value="xd"/>Choose...: show that row side by side, to choose.<byte value="xd"/>Reload: %3.<byte value="xd"/>Cancel: save nothing now.</source>
        <comment>%1 (%2) was changed by another program after Tukan read it, and %n rows were changed both there and here.<byte value="xd"/><byte value="xd"/>Keep Both: save the changes of both, with both versions of those rows.<byte value="xd"/>Choose...: show those rows side by side, to choose.<byte value="xd"/>Reload: %3.<byte value="xd"/>Cancel: save nothing now.</comment>
        <translation>
            <numerusform>Un altro programma ha cambiato %1 (%2) dopo che Tukan l&apos;ha letto, e %n riga è stata cambiata sia lì sia qui.

Tieni entrambi: salvare le modifiche di entrambi, con le due versioni di quella riga.
Scegli...: mostrare quella riga affiancata, per scegliere.
Ricarica: %3.
Annulla: non salvare nulla ora.</numerusform>
            <numerusform>Un altro programma ha cambiato %1 (%2) dopo che Tukan l&apos;ha letto, e %n righe sono state cambiate sia lì sia qui.

Tieni entrambi: salvare le modifiche di entrambi, con le due versioni di quelle righe.
Scegli...: mostrare quelle righe affiancate, per scegliere.
Ricarica: %3.
Annulla: non salvare nulla ora.</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep Both</source>
        <translation>Tieni entrambi</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Scegli...</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Ricarica</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>%1 was changed by another program after Tukan read it. Choose what to keep of each row changed both there and here:</source>
        <translation>Un altro programma ha cambiato %1 dopo che Tukan l&apos;ha letto. Scegliere cosa tenere di ogni riga cambiata sia lì sia qui:</translation>
    </message>
    <message>
        <source>Here (not saved yet)</source>
        <translation>Qui (non ancora salvato)</translation>
    </message>
    <message>
        <source>Saved by the other program</source>
        <translation>Salvato dall&apos;altro programma</translation>
    </message>
    <message>
        <source>merged with the changes another program saved meanwhile (%1)</source>
        <translation>unito alle modifiche che un altro programma ha salvato nel frattempo (%1)</translation>
    </message>
    <message>
        <source>(removed)</source>
        <translation>(rimosso)</translation>
    </message>
    <message>
        <source>Tukan - Rows Changed on Both Sides: %1</source>
        <translation>Tukan - Righe cambiate da entrambe le parti: %1</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Tieni</translation>
    </message>
    <message>
        <source>Keep This One</source>
        <translation>Tieni questa</translation>
    </message>
    <message>
        <source>Remove It</source>
        <translation>Rimuovila</translation>
    </message>
    <message>
        <source>Keep The Other</source>
        <translation>Tieni l&apos;altra</translation>
    </message>
    <message>
        <source>What to keep of row %1</source>
        <translation>Cosa tenere della riga %1</translation>
    </message>
    <message>
        <source>Keep These</source>
        <translation>Tieni queste</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Più tardi</translation>
    </message>
    <message>
        <source>process %1 on %2</source>
        <translation>processo %1 su %2</translation>
    </message>
    <message>
        <source>less than a minute</source>
        <translation>meno di un minuto</translation>
    </message>
    <message numerus="yes">
        <source>%n minute</source>
        <comment>%n minutes</comment>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minuti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <comment>%n hours</comment>
        <translation>
            <numerusform>%n ora</numerusform>
            <numerusform>%n ore</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day</source>
        <comment>%n days</comment>
        <translation>
            <numerusform>%n giorno</numerusform>
            <numerusform>%n giorni</numerusform>
        </translation>
    </message>
    <message>
        <source>Tukan Warning</source>
        <translation>Avviso di Tukan</translation>
    </message>
    <message>
        <source>%1 (%2) was changed by another program after Tukan read it.<byte value="xd"/><byte value="xd"/>Keep Both: save yours together with what the other program saved; its version stays in the history (Earlier Versions...).<byte value="xd"/>Reload: %3.<byte value="xd"/>Cancel: save nothing now.</source>
        <translation>%1 (%2) è stato modificato da un altro programma dopo che Tukan l&apos;aveva letto.<byte value="xd"/><byte value="xd"/>Tieni entrambi: salva le tue modifiche insieme a ciò che l&apos;altro programma ha salvato; la sua versione resta nella cronologia (Versioni precedenti...).<byte value="xd"/>Ricarica: %3.<byte value="xd"/>Annulla: non salvare nulla ora.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Tukan Warning</source>
        <translation>Avviso di Tukan</translation>
    </message>
    <message>
        <source>Error starting Tukan: </source>
        <translation>Errore all&apos;avvio di Tukan: </translation>
    </message>
    <message>
        <source>Error loading default settings: </source>
        <translation>Errore nel caricamento delle impostazioni predefinite: </translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Error starting statistics form: </source>
        <translation>Errore all&apos;avvio del modulo delle statistiche: </translation>
    </message>
    <message>
        <source>Error recalculating statistics: </source>
        <translation>Errore nel ricalcolo delle statistiche: </translation>
    </message>
    <message>
        <source>Recalculate</source>
        <translation>Ricalcola</translation>
    </message>
    <message>
        <source>Error switching statistics tables: </source>
        <translation>Errore nel cambio delle tabelle delle statistiche: </translation>
    </message>
    <message>
        <source>Error with summary line eliminator: </source>
        <translation>Errore dell&apos;esclusione di righe del riepilogo: </translation>
    </message>
    <message>
        <source>Error setting line eliminator: </source>
        <translation>Errore nell&apos;impostare l&apos;esclusione di righe: </translation>
    </message>
    <message>
        <source>Error with statistics form: </source>
        <translation>Errore del modulo delle statistiche: </translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcola</translation>
    </message>
    <message>
        <source># of Entries</source>
        <translation>N. di voci</translation>
    </message>
    <message>
        <source> Avg. </source>
        <translation> Media </translation>
    </message>
    <message>
        <source> High </source>
        <translation> Max </translation>
    </message>
    <message>
        <source> Low </source>
        <translation> Min </translation>
    </message>
    <message>
        <source>Printer cancellation or error.  Cancelling print request...</source>
        <translation>Annullamento o errore della stampante.  Annullamento della stampa...</translation>
    </message>
    <message>
        <source>Other Expenses:</source>
        <translation>Altre spese:</translation>
    </message>
    <message>
        <source>Statistics for: %1, License Plate %2</source>
        <translation>Statistiche di: %1, targa %2</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation>Stampato il %1</translation>
    </message>
    <message>
        <source>Printed at %1 pt instead of %2 pt to fit every figure.</source>
        <translation>Stampato a %1 pt invece di %2 pt perché ogni valore ci stia.</translation>
    </message>
    <message>
        <source>Starting Date: </source>
        <translation>Data iniziale: </translation>
    </message>
    <message>
        <source>Ending Date: </source>
        <translation>Data finale: </translation>
    </message>
    <message>
        <source>Total Months: </source>
        <translation>Mesi totali: </translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Riepilogo</translation>
    </message>
    <message>
        <source>Annual History</source>
        <translation>Storico annuale</translation>
    </message>
    <message>
        <source>&quot;Fillup&quot; Stats:</source>
        <translation>Valori per &quot;rifornimento&quot;:</translation>
    </message>
    <message>
        <source>Error printing statistics: </source>
        <translation>Errore nella stampa delle statistiche: </translation>
    </message>
    <message>
        <source>Error preparing to print: </source>
        <translation>Errore nella preparazione della stampa: </translation>
    </message>
    <message>
        <source>Selected printer font: %1, is invalid for this printer.  Will attempt to use `Roman&apos;...</source>
        <translation>Il carattere di stampa scelto, %1, non è valido per questa stampante.  Si proverà `Roman&apos;...</translation>
    </message>
    <message>
        <source>`Roman&apos; font is invalid for this printer.  Will use printer&apos;s default font.</source>
        <translation>Il carattere `Roman&apos; non è valido per questa stampante.  Si userà il carattere predefinito della stampante.</translation>
    </message>
    <message>
        <source>Left out of the totals</source>
        <translation>Escluso dai totali</translation>
    </message>
    <message>
        <source>ending year</source>
        <translation>anno finale</translation>
    </message>
    <message>
        <source>ending year - %1</source>
        <translation>anno finale - %1</translation>
    </message>
    <message>
        <source>Tukan Statistics</source>
        <translation>Statistiche di Tukan</translation>
    </message>
    <message>
        <source>%1 (the worst)</source>
        <translation>%1 (il peggiore)</translation>
    </message>
    <message>
        <source>%1 (the best)</source>
        <translation>%1 (il migliore)</translation>
    </message>
    <message>
        <source>Vehicle name</source>
        <translation>Nome del veicolo</translation>
    </message>
    <message>
        <source>Calculating Statistics...</source>
        <translation>Calcolo delle statistiche...</translation>
    </message>
    <message>
        <source>Percent finished</source>
        <translation>Percentuale completata</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Stampa...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Starting Date:</source>
        <translation>Data iniziale:</translation>
    </message>
    <message>
        <source>Ending Date:</source>
        <translation>Data finale:</translation>
    </message>
    <message>
        <source>Error with Ending Date key filter: </source>
        <translation>Errore del filtro tastiera della data finale: </translation>
    </message>
    <message>
        <source>Total Months:</source>
        <translation>Mesi totali:</translation>
    </message>
    <message>
        <source>Overall Summary</source>
        <translation>Riepilogo generale</translation>
    </message>
    <message>
        <source>Count %1 in the summary totals</source>
        <translation>Contare %1 nei totali del riepilogo</translation>
    </message>
    <message>
        <source>Annual History year of column %1</source>
        <translation>Anno della colonna %1 dello storico annuale</translation>
    </message>
    <message>
        <source>Count %1 in the annual history totals</source>
        <translation>Contare %1 nei totali dello storico annuale</translation>
    </message>
    <message>
        <source>Total # of Entries:</source>
        <translation>N. totale di voci:</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Totale:</translation>
    </message>
    <message>
        <source>Avg./ Year</source>
        <translation>Media/ anno</translation>
    </message>
    <message>
        <source>Avg./Month:</source>
        <translation>Media/mese:</translation>
    </message>
    <message>
        <source>Avg./Week:</source>
        <translation>Media/settimana:</translation>
    </message>
    <message>
        <source>Avg.</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Annual History %1 %2</source>
        <translation>Storico annuale %1 %2</translation>
    </message>
    <message>
        <source>Error calculating statistics for Insurance:</source>
        <translation>Errore nel calcolo delle statistiche dell&apos;assicurazione:</translation>
    </message>
    <message>
        <source>Error calculating statistics for DMV Charges:</source>
        <translation>Errore nel calcolo delle statistiche del bollo:</translation>
    </message>
    <message>
        <source>Error calculating statistics for Purchase Expenses:</source>
        <translation>Errore nel calcolo delle statistiche dell&apos;acquisto:</translation>
    </message>
    <message>
        <source>Error calculating statistics for Other Expenses:</source>
        <translation>Errore nel calcolo delle statistiche delle altre spese:</translation>
    </message>
    <message>
        <source>Tukan error calculating dates &amp; mileages: </source>
        <translation>Errore di Tukan nel calcolo di date e chilometraggi: </translation>
    </message>
    <message>
        <source>A starting date must be entered</source>
        <translation>Occorre inserire una data iniziale</translation>
    </message>
    <message>
        <source>And ending date must be entered</source>
        <translation>Occorre inserire una data finale</translation>
    </message>
    <message>
        <source>A starting mileage must be entered</source>
        <translation>Occorre inserire un contachilometri iniziale</translation>
    </message>
    <message>
        <source>An ending mileage must be entered</source>
        <translation>Occorre inserire un contachilometri finale</translation>
    </message>
    <message>
        <source>Starting mileage is not in a valid format</source>
        <translation>Il contachilometri iniziale non ha un formato valido</translation>
    </message>
    <message>
        <source>Starting date is not in a valid format. %1</source>
        <translation>La data iniziale non ha un formato valido. %1</translation>
    </message>
    <message>
        <source>Ending mileage is not in a valid format</source>
        <translation>Il contachilometri finale non ha un formato valido</translation>
    </message>
    <message>
        <source>Ending date is not in a valid format. %1</source>
        <translation>La data finale non ha un formato valido. %1</translation>
    </message>
    <message>
        <source>Ending date must succeed starting date</source>
        <translation>La data finale deve seguire la data iniziale</translation>
    </message>
    <message>
        <source>Ending mileage must succeed starting mileage</source>
        <translation>Il contachilometri finale deve superare quello iniziale</translation>
    </message>
    <message>
        <source>Error testing range constraints: </source>
        <translation>Errore nel controllo dei limiti dell&apos;intervallo: </translation>
    </message>
    <message>
        <source>Error attempting to determine ending mileage: </source>
        <translation>Errore nel determinare il contachilometri finale: </translation>
    </message>
    <message>
        <source>Error calculating gasoline statistics: </source>
        <translation>Errore nel calcolo delle statistiche dei rifornimenti: </translation>
    </message>
    <message>
        <source>Error calculating maintenance statistics: </source>
        <translation>Errore nel calcolo delle statistiche della manutenzione: </translation>
    </message>
    <message>
        <source>Error tabulating summary table: </source>
        <translation>Errore nella compilazione del riepilogo: </translation>
    </message>
    <message>
        <source>Error calculating annual history: </source>
        <translation>Errore nel calcolo dello storico annuale: </translation>
    </message>
    <message>
        <source>Maintenance:</source>
        <translation>Manutenzione:</translation>
    </message>
    <message>
        <source>Insurance:</source>
        <translation>Assicurazione:</translation>
    </message>
    <message>
        <source>DMV:</source>
        <translation>Bollo:</translation>
    </message>
    <message>
        <source>Purchase:</source>
        <translation>Acquisto:</translation>
    </message>
    <message>
        <source>Totals:</source>
        <translation>Totali:</translation>
    </message>
    <message>
        <source>Share of the energy cost: %1 %</source>
        <translation>Quota del costo dell&apos;energia: %1 %</translation>
    </message>
    <message>
        <source>%1 share of the energy cost in percent</source>
        <translation>Quota di %1 nel costo dell&apos;energia in percentuale</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1: Total # of Entries</source>
        <translation>%1: n. totale di voci</translation>
    </message>
    <message>
        <source>Error calculating second energy statistics: </source>
        <translation>Errore nel calcolo delle statistiche della seconda energia: </translation>
    </message>
    <message>
        <source>Total [$]</source>
        <translation>Totale [$]</translation>
    </message>
    <message>
        <source>Avg.[$]/Yr.</source>
        <translation>Media [$]/anno</translation>
    </message>
    <message>
        <source>Avg.[$]/Mo.</source>
        <translation>Media [$]/mese</translation>
    </message>
    <message>
        <source>Avg.[$]/Wk.</source>
        <translation>Media [$]/sett.</translation>
    </message>
    <message>
        <source>Avg.[$]/[Mi.]</source>
        <translation>Media [$]/[Mi.]</translation>
    </message>
    <message>
        <source>Total [Gallons]:</source>
        <translation>[Gallons] totali:</translation>
    </message>
    <message>
        <source>Avg. [Gallons]/Year</source>
        <translation>Media [Gallons]/anno</translation>
    </message>
    <message>
        <source>Starting [Mileage]: </source>
        <translation>[Mileage] iniziale: </translation>
    </message>
    <message>
        <source>Ending [Mileage]: </source>
        <translation>[Mileage] finale: </translation>
    </message>
    <message>
        <source>Total [Miles]: </source>
        <translation>[Miles] totali: </translation>
    </message>
    <message>
        <source>[Gallons] of [Gasoline] Used:</source>
        <translation>[Gallons] di [Gasoline] usati:</translation>
    </message>
    <message>
        <source>Avg. [Gallons]/Year:</source>
        <translation>Media [Gallons]/anno:</translation>
    </message>
    <message>
        <source>Avg. [Gallons]/Mo.:</source>
        <translation>Media [Gallons]/mese:</translation>
    </message>
    <message>
        <source>Avg. [Gallons]/Wk.:</source>
        <translation>Media [Gallons]/sett.:</translation>
    </message>
    <message>
        <source>[Miles/Gallon]:</source>
        <translation>[Miles/Gallon]:</translation>
    </message>
    <message>
        <source>Cost/[Mile]:</source>
        <translation>Costo/[Mile]:</translation>
    </message>
    <message>
        <source>Cost/[Gallon]:</source>
        <translation>Costo/[Gallon]:</translation>
    </message>
    <message>
        <source>[MPG]: the lower figure is the better one, so High is the worst fill-up and Low the best.</source>
        <translation>[MPG]: il valore più basso è il migliore, quindi Max è il rifornimento peggiore e Min il migliore.</translation>
    </message>
    <message>
        <source>Rows outside the range</source>
        <translation>Righe fuori dall&apos;intervallo</translation>
    </message>
    <message>
        <source>&amp;Include Them</source>
        <translation>&amp;Includile</translation>
    </message>
    <message>
        <source>[Gasoline]</source>
        <translation>[Gasoline]</translation>
    </message>
    <message>
        <source>Starting [Mileage]:</source>
        <translation>[Mileage] iniziale:</translation>
    </message>
    <message>
        <source>Ending [Mileage]:</source>
        <translation>[Mileage] finale:</translation>
    </message>
    <message>
        <source>Total [Miles]:</source>
        <translation>[Miles] totali:</translation>
    </message>
    <message>
        <source>Avg. [Miles] Per Year:</source>
        <translation>Media [Miles] all&apos;anno:</translation>
    </message>
    <message>
        <source>Avg. [Miles] Per Month:</source>
        <translation>Media [Miles] al mese:</translation>
    </message>
    <message>
        <source>Avg. [Miles] Per Week:</source>
        <translation>Media [Miles] alla settimana:</translation>
    </message>
    <message>
        <source>Both energies: Cost Per [Mile]:</source>
        <translation>Entrambe le energie: costo per [Mile]:</translation>
    </message>
    <message>
        <source>Both energies: Cost Per [Mile]</source>
        <translation>Entrambe le energie: costo per [Mile]</translation>
    </message>
    <message>
        <source>[Gasoline]: Total # of Entries</source>
        <translation>[Gasoline]: n. totale di voci</translation>
    </message>
    <message>
        <source>[Gallons] Used</source>
        <translation>[Gallons] usati</translation>
    </message>
    <message>
        <source>[Gallons] Used: %1</source>
        <translation>[Gallons] usati: %1</translation>
    </message>
    <message>
        <source>[Miles Per Gallon]:</source>
        <translation>[Miles Per Gallon]:</translation>
    </message>
    <message>
        <source>Cost Per [Mile]:</source>
        <translation>Costo per [Mile]:</translation>
    </message>
    <message>
        <source>Cost Per [Gallon]:</source>
        <translation>Costo per [Gallon]:</translation>
    </message>
    <message>
        <source>maintenance</source>
        <translation>manutenzione</translation>
    </message>
    <message>
        <source>insurance</source>
        <translation>assicurazione</translation>
    </message>
    <message>
        <source>DMV</source>
        <translation>bollo</translation>
    </message>
    <message>
        <source>purchase</source>
        <translation>acquisto</translation>
    </message>
    <message>
        <source>other expense</source>
        <translation>altra spesa</translation>
    </message>
    <message>
        <source>before the start</source>
        <translation>prima dell&apos;inizio</translation>
    </message>
    <message>
        <source>after the last fill-up</source>
        <translation>dopo l&apos;ultimo rifornimento</translation>
    </message>
    <message>
        <source>after the ending date</source>
        <translation>dopo la data finale</translation>
    </message>
    <message numerus="yes">
        <source>%n %1 row %2 is outside the range</source>
        <comment>%n %1 rows %2 are outside the range</comment>
        <translation>
            <numerusform>%n riga (%1) %2 è fuori dall&apos;intervallo</numerusform>
            <numerusform>%n righe (%1) %2 sono fuori dall&apos;intervallo</numerusform>
        </translation>
    </message>
    <message>
        <source>[Gasoline]:</source>
        <translation>[Gasoline]:</translation>
    </message>
    <message>
        <source>Avg. [$]/Yr.</source>
        <translation>Media [$]/anno</translation>
    </message>
    <message>
        <source>Avg. [$]/Mo.</source>
        <translation>Media [$]/mese</translation>
    </message>
    <message>
        <source>Avg. [$]/Wk.</source>
        <translation>Media [$]/sett.</translation>
    </message>
    <message>
        <source>Avg. [$]/[Mi.]</source>
        <translation>Media [$]/[Mi.]</translation>
    </message>
    <message>
        <source>Both energies: %1 %2; %3 %4 %, %5 %6 % of the energy cost.</source>
        <translation>Entrambe le energie: %1 %2; %3 %4 %, %5 %6 % del costo dell&apos;energia.</translation>
    </message>
</context>
<context>
    <name>Storage</name>
    <message>
        <source>Error saving `last saved&apos; data to disk: </source>
        <translation>Errore nel salvataggio dei dati dell&apos;ultima sessione: </translation>
    </message>
    <message>
        <source>Error loading `last saved&apos; data: </source>
        <translation>Errore nel caricamento dei dati dell&apos;ultima sessione: </translation>
    </message>
    <message>
        <source>Error loading `last saved&apos; vehicle</source>
        <translation>Errore nel caricamento del veicolo dell&apos;ultima sessione</translation>
    </message>
    <message>
        <source>Error loading data: </source>
        <translation>Errore nel caricamento dei dati: </translation>
    </message>
    <message>
        <source>%1 holds more than %2 rows: only the first %2 are shown, and saving keeps the whole file as a backup.</source>
        <translation>%1 ha più di %2 righe: vengono mostrate solo le prime %2, e il salvataggio conserva l&apos;intero file come copia di sicurezza.</translation>
    </message>
    <message>
        <source>Error saving data to disk: </source>
        <translation>Errore nel salvataggio dei dati: </translation>
    </message>
    <message>
        <source>the table shown</source>
        <translation>la tabella mostrata</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Ricarica</translation>
    </message>
    <message>
        <source>%1 had not loaded whole, so its old content was kept as %2.</source>
        <translation>%1 non era stato caricato per intero, quindi il suo vecchio contenuto è stato conservato come %2.</translation>
    </message>
    <message>
        <source>Tukan Caution</source>
        <translation>Attenzione Tukan</translation>
    </message>
    <message>
        <source>Data has changed but has not been saved.<byte value="xd"/>Save the changes before exiting?</source>
        <translation>I dati sono cambiati ma non sono stati salvati.
Salvare le modifiche prima di uscire?</translation>
    </message>
    <message>
        <source>Tukan Warning</source>
        <translation>Avviso di Tukan</translation>
    </message>
</context>
<context>
    <name>Tables</name>
    <message>
        <source>Gasoline</source>
        <translation>Benzina</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Manutenzione</translation>
    </message>
    <message>
        <source>Insurance</source>
        <translation>Assicurazione</translation>
    </message>
    <message>
        <source>DMV</source>
        <translation>bollo</translation>
    </message>
    <message>
        <source>Purchase</source>
        <translation>Acquisto</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Second energy</source>
        <translation>Seconda energia</translation>
    </message>
</context>
<context>
    <name>Tools</name>
    <message>
        <source>Error testing filler data: </source>
        <translation>Errore nel controllo dei dati del riempitabella: </translation>
    </message>
    <message>
        <source>&quot;Total Cost&quot; has not been entered</source>
        <translation>&quot;Costo totale&quot; non è stato inserito</translation>
    </message>
    <message>
        <source>Total Cost entry is in an invalid format</source>
        <translation>Il costo totale non ha un formato valido</translation>
    </message>
    <message>
        <source>&quot;Starting Date&quot; has not been entered</source>
        <translation>&quot;Data iniziale&quot; non è stata inserita</translation>
    </message>
    <message>
        <source>Starting Date is invalid. %1</source>
        <translation>La data iniziale non è valida. %1</translation>
    </message>
    <message>
        <source>Error: Starting date precedes starting date of vehicle</source>
        <translation>Errore: la data iniziale precede la data di inizio del veicolo</translation>
    </message>
    <message>
        <source>&quot;Number of Months&quot; has not been entered</source>
        <translation>&quot;Numero di mesi&quot; non è stato inserito</translation>
    </message>
    <message>
        <source>Number of months is in an invalid format</source>
        <translation>Il numero di mesi non ha un formato valido</translation>
    </message>
    <message>
        <source>Divide expense into %1 months?</source>
        <translation>Dividere la spesa in %1 mesi?</translation>
    </message>
    <message>
        <source>Tukan Warning</source>
        <translation>Avviso di Tukan</translation>
    </message>
    <message>
        <source>Number of months must be greater than one</source>
        <translation>Il numero di mesi deve essere maggiore di uno</translation>
    </message>
    <message>
        <source>Error:  Number of rows necessary for this data exceeds the number of available rows in the table.</source>
        <translation>Errore:  il numero di righe necessario supera le righe disponibili della tabella.</translation>
    </message>
    <message>
        <source>Error creating filler data: </source>
        <translation>Errore nella creazione dei dati del riempitabella: </translation>
    </message>
    <message>
        <source>Data not entered into table</source>
        <translation>Dati non inseriti nella tabella</translation>
    </message>
    <message>
        <source>).  Data not entered</source>
        <translation>).  Dati non inseriti</translation>
    </message>
    <message>
        <source>Table Filler Error: </source>
        <translation>Errore del riempitabella: </translation>
    </message>
    <message>
        <source>).  Will re-load origional data...</source>
        <translation>).  I dati originali verranno ricaricati...</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Start Mileage</source>
        <translation>Contachilometri iniziale</translation>
    </message>
    <message>
        <source>End Mileage</source>
        <translation>Contachilometri finale</translation>
    </message>
    <message>
        <source>Gallons</source>
        <translation>Galloni</translation>
    </message>
    <message>
        <source>Cost Per Gallon</source>
        <translation>Costo per gallone</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>Miglia</translation>
    </message>
    <message>
        <source>Miles Per Gallon</source>
        <translation>Miglia per gallone</translation>
    </message>
    <message>
        <source>Cost Per Mile</source>
        <translation>Costo per miglio</translation>
    </message>
    <message>
        <source>Mileage</source>
        <translation>Contachilometri</translation>
    </message>
    <message>
        <source>Service Performed</source>
        <translation>Intervento eseguito</translation>
    </message>
    <message>
        <source>Mechanic</source>
        <translation>Officina</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Costo</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Sort Maintenance Table By:</source>
        <translation>Ordina la tabella della manutenzione per:</translation>
    </message>
    <message>
        <source>Sort Insurance Table By:</source>
        <translation>Ordina la tabella dell&apos;assicurazione per:</translation>
    </message>
    <message>
        <source>Sort DMV Expenses Table By:</source>
        <translation>Ordina la tabella del bollo per:</translation>
    </message>
    <message>
        <source>Sort Purchase Expenses Table By:</source>
        <translation>Ordina la tabella dell&apos;acquisto per:</translation>
    </message>
    <message>
        <source>Sort `Other Expenses&apos; Table By:</source>
        <translation>Ordina la tabella `Altre spese&apos; per:</translation>
    </message>
    <message>
        <source>Sorted by %1, descending</source>
        <translation>Ordinato per %1, decrescente</translation>
    </message>
    <message>
        <source>Sorted by %1, ascending</source>
        <translation>Ordinato per %1, crescente</translation>
    </message>
    <message>
        <source>Error while preparing to sort table: </source>
        <translation>Errore nella preparazione dell&apos;ordinamento della tabella: </translation>
    </message>
    <message>
        <source>Note:  One or more of the dates is in an invalid format</source>
        <translation>Nota:  una o più date hanno un formato non valido</translation>
    </message>
    <message>
        <source>Note:  One or more of the numbers is in an invalid format</source>
        <translation>Nota:  uno o più numeri hanno un formato non valido</translation>
    </message>
    <message>
        <source>).  Table not sorted</source>
        <translation>).  Tabella non ordinata</translation>
    </message>
    <message>
        <source>Error during sorting: </source>
        <translation>Errore durante l&apos;ordinamento: </translation>
    </message>
    <message>
        <source>).  Will restore previous data.</source>
        <translation>).  Verranno ripristinati i dati precedenti.</translation>
    </message>
    <message>
        <source>Error preparing for sorting: </source>
        <translation>Errore nella preparazione dell&apos;ordinamento: </translation>
    </message>
    <message>
        <source>).  Table not sorted.</source>
        <translation>).  Tabella non ordinata.</translation>
    </message>
    <message>
        <source>Data has changed and has not been saved (and will be lost if it isn&apos;t).  Save the changes first?</source>
        <translation>I dati sono cambiati e non sono stati salvati (e andranno persi altrimenti).  Salvare prima le modifiche?</translation>
    </message>
    <message>
        <source>Tukan Table Sorter</source>
        <translation>Ordinatabella di Tukan</translation>
    </message>
    <message>
        <source>Error setting up sorting form: </source>
        <translation>Errore nell&apos;impostare il modulo di ordinamento: </translation>
    </message>
    <message>
        <source>Sort Type</source>
        <translation>Tipo di ordinamento</translation>
    </message>
    <message>
        <source>Descending Sort</source>
        <translation>Ordine decrescente</translation>
    </message>
    <message>
        <source>Ascending Sort</source>
        <translation>Ordine crescente</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Ordina</translation>
    </message>
    <message>
        <source>Error with table sorter: </source>
        <translation>Errore dell&apos;ordinatabella: </translation>
    </message>
    <message>
        <source>Tukan Table Filler</source>
        <translation>Riempitabella di Tukan</translation>
    </message>
    <message>
        <source>Expense Description:</source>
        <translation>Descrizione della spesa:</translation>
    </message>
    <message>
        <source>Total Cost:</source>
        <translation>Costo totale:</translation>
    </message>
    <message>
        <source>Starting Date:</source>
        <translation>Data iniziale:</translation>
    </message>
    <message>
        <source>Number of Months:</source>
        <translation>Numero di mesi:</translation>
    </message>
    <message>
        <source>Monthly Expense:</source>
        <translation>Spesa mensile:</translation>
    </message>
    <message>
        <source>Monthly Expense</source>
        <translation>Spesa mensile</translation>
    </message>
    <message>
        <source>Test Data</source>
        <translation>Prova i dati</translation>
    </message>
    <message>
        <source>Enter Data Into Table</source>
        <translation>Inserisci i dati nella tabella</translation>
    </message>
    <message>
        <source>Table Filler</source>
        <translation>Riempitabella</translation>
    </message>
    <message>
        <source>Error filtering input: %1 (Error #%2%3)</source>
        <translation>Errore nel filtrare l&apos;input: %1 (Errore #%2%3)</translation>
    </message>
    <message>
        <source>Sort [Gasoline] Table By:</source>
        <translation>Ordina la tabella [Gasoline] per:</translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message>
        <source>Tukan:  Export to CSV</source>
        <translation>Tukan:  Esporta in CSV</translation>
    </message>
    <message>
        <source>All six tables and the reminders</source>
        <translation>Tutte e sei le tabelle e i promemoria</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Sfoglia...</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Cartella:</translation>
    </message>
    <message>
        <source>Only rows dated from</source>
        <translation>Solo le righe con data dal</translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Mark the files as UTF-8 for spreadsheets (byte-order mark)</source>
        <translation>Contrassegna i file come UTF-8 per i fogli di calcolo (byte order mark)</translation>
    </message>
    <message>
        <source>Copy the attached receipts into a folder beside them</source>
        <translation>Copia le ricevute allegate in una cartella accanto</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Esporta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Export to</source>
        <translation>Esporta in</translation>
    </message>
    <message>
        <source>Error exporting tables: </source>
        <translation>Errore nell&apos;esportazione delle tabelle: </translation>
    </message>
    <message>
        <source>There is no folder %1.</source>
        <translation>La cartella %1 non esiste.</translation>
    </message>
    <message>
        <source>Tukan Warning</source>
        <translation>Avviso di Tukan</translation>
    </message>
    <message>
        <source>Tukan</source>
        <translation>Tukan</translation>
    </message>
    <message>
        <source>Tukan:  Import History</source>
        <translation>Tukan:  Importa storico</translation>
    </message>
    <message>
        <source>File format</source>
        <translation>Formato del file</translation>
    </message>
    <message>
        <source>Encoding of the file</source>
        <translation>Codifica del file</translation>
    </message>
    <message>
        <source>Field separator of the file</source>
        <translation>Separatore di campo del file</translation>
    </message>
    <message>
        <source>Decimal mark</source>
        <translation>Separatore decimale</translation>
    </message>
    <message>
        <source>Point (12.5)</source>
        <translation>Punto (12.5)</translation>
    </message>
    <message>
        <source>Comma (12,5)</source>
        <translation>Virgola (12,5)</translation>
    </message>
    <message>
        <source>Date order</source>
        <translation>Ordine delle date</translation>
    </message>
    <message>
        <source>Distance unit of the file</source>
        <translation>Unità di distanza del file</translation>
    </message>
    <message>
        <source>Volume unit of the file</source>
        <translation>Unità di volume del file</translation>
    </message>
    <message>
        <source>Vehicle in the file</source>
        <translation>Veicolo nel file</translation>
    </message>
    <message>
        <source>File format:</source>
        <translation>Formato del file:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Codifica:</translation>
    </message>
    <message>
        <source>Separator:</source>
        <translation>Separatore:</translation>
    </message>
    <message>
        <source>Decimal mark:</source>
        <translation>Separatore decimale:</translation>
    </message>
    <message>
        <source>Date order:</source>
        <translation>Ordine delle date:</translation>
    </message>
    <message>
        <source>Distances in:</source>
        <translation>Distanze in:</translation>
    </message>
    <message>
        <source>Volumes in:</source>
        <translation>Volumi in:</translation>
    </message>
    <message>
        <source>Vehicle in the file:</source>
        <translation>Veicolo nel file:</translation>
    </message>
    <message>
        <source>Categories go to</source>
        <translation>Le categorie vanno in</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabella</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonne</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Column of the file</source>
        <translation>Colonna del file</translation>
    </message>
    <message>
        <source>What the import would do</source>
        <translation>Cosa farebbe l&apos;importazione</translation>
    </message>
    <message>
        <source>What the import converts into the vehicle&apos;s units</source>
        <translation>Cosa l&apos;importazione converte nelle unità del veicolo</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importa</translation>
    </message>
    <message>
        <source>(choose: the dates fit both)</source>
        <translation>(scegliere: le date vanno bene per entrambi)</translation>
    </message>
    <message>
        <source>Month first (m/d/y)</source>
        <translation>Mese prima (m/d/y)</translation>
    </message>
    <message>
        <source>Day first (d/m/y)</source>
        <translation>Giorno prima (d/m/y)</translation>
    </message>
    <message>
        <source>Table for %1</source>
        <translation>Tabella per %1</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(nessuna)</translation>
    </message>
    <message>
        <source>Error reading the file: </source>
        <translation>Errore nella lettura del file: </translation>
    </message>
    <message>
        <source>Source lines (%1)</source>
        <translation>Righe di origine (%1)</translation>
    </message>
    <message>
        <source>%1 new rows (%2 with a warning), %3 already in the tables, %4 skipped.</source>
        <translation>%1 righe nuove (%2 con un avviso), %3 già nelle tabelle, %4 saltate.</translation>
    </message>
    <message>
        <source> Choose the date order: the file&apos;s dates fit both.</source>
        <translation> Scegliere l&apos;ordine delle date: le date del file vanno bene per entrambi.</translation>
    </message>
    <message>
        <source> The file does not name its units: check them.</source>
        <translation> Il file non indica le sue unità: controllarle.</translation>
    </message>
    <message>
        <source>Error importing history: </source>
        <translation>Errore nell&apos;importazione dello storico: </translation>
    </message>
    <message>
        <source>Tukan:  Import Report</source>
        <translation>Tukan:  Resoconto dell&apos;importazione</translation>
    </message>
    <message>
        <source>Report of the import</source>
        <translation>Resoconto dell&apos;importazione</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>C&amp;opia</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>&amp;Salva con nome...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>Error saving the report: </source>
        <translation>Errore nel salvataggio del resoconto: </translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Salva resoconto</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>File di testo (*.txt)</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Riga</translation>
    </message>
    <message>
        <source>Becomes</source>
        <translation>Diventa</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Perché</translation>
    </message>
    <message>
        <source>Import History</source>
        <translation>Importa storico</translation>
    </message>
    <message>
        <source>Error importing history from `%1&apos;: </source>
        <translation>Errore nell&apos;importazione dello storico da `%1&apos;: </translation>
    </message>
    <message>
        <source>%1 is not a file that can be imported: only regular files can.</source>
        <translation>%1 non è un file importabile: lo sono solo i file normali.</translation>
    </message>
    <message>
        <source>The file is too large to be a logbook&apos;s export.</source>
        <translation>Il file è troppo grande per essere l&apos;esportazione di un registro.</translation>
    </message>
    <message>
        <source>&amp;Import History...</source>
        <translation>&amp;Importa storico...</translation>
    </message>
    <message>
        <source>&amp;Export to CSV...</source>
        <translation>&amp;Esporta in CSV...</translation>
    </message>
    <message>
        <source>Error setting the vehicle&apos;s energy: </source>
        <translation>Errore nell&apos;impostare l&apos;energia del veicolo: </translation>
    </message>
    <message>
        <source>The file holds fill-ups of %1, which %2 does not run on. Make it &quot;%3&quot;, so that they have a table of their own?</source>
        <translation>Il file contiene rifornimenti di %1, con cui %2 non va. Impostarlo su &quot;%3&quot;, perché abbiano una tabella propria?</translation>
    </message>
    <message>
        <source>Plain numbers, as any program reads them back: %1 and %2, commas between the fields</source>
        <translation>Numeri semplici, come qualsiasi programma li rilegge: %1 e %2, virgole tra i campi</translation>
    </message>
    <message>
        <source>As this vehicle writes numbers, for a spreadsheet: %1 and %2, semicolons between the fields</source>
        <translation>Come questo veicolo scrive i numeri, per un foglio di calcolo: %1 e %2, punti e virgola tra i campi</translation>
    </message>
    <message>
        <source>As this vehicle writes numbers, for a spreadsheet: %1 and %2, commas between the fields</source>
        <translation>Come questo veicolo scrive i numeri, per un foglio di calcolo: %1 e %2, virgole tra i campi</translation>
    </message>
    <message>
        <source>The open table: %1</source>
        <translation>La tabella aperta: %1</translation>
    </message>
    <message>
        <source>The open table</source>
        <translation>La tabella aperta</translation>
    </message>
    <message>
        <source>Numbers and dates</source>
        <translation>Numeri e date</translation>
    </message>
    <message>
        <source>These files are there already:%1<byte value="xd"/>Replace them?</source>
        <translation>Questi file esistono già:%1<byte value="xd"/>Sostituirli?</translation>
    </message>
    <message>
        <source>Not every table was exported:<byte value="xd"/>%1</source>
        <translation>Non tutte le tabelle sono state esportate:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Exported to %1:<byte value="xd"/>%2</source>
        <translation>Esportato in %1:<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>semicolon</source>
        <translation>punto e virgola</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>tabulazione</translation>
    </message>
    <message>
        <source>comma</source>
        <translation>virgola</translation>
    </message>
    <message>
        <source>Column for %1</source>
        <translation>Colonna per %1</translation>
    </message>
    <message>
        <source>%1 (%2) refused</source>
        <translation>%1 (%2) rifiutata</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Refused: %1.</source>
        <translation>Rifiutata: %1.</translation>
    </message>
    <message>
        <source>The file&apos;s dates fit both orders: they are read as %1, the vehicle&apos;s order, in which Tukan wrote them.</source>
        <translation>Le date del file vanno bene in entrambi gli ordini: sono lette come %1, l&apos;ordine del veicolo, in cui Tukan le ha scritte.</translation>
    </message>
    <message>
        <source>Logbook files (*.csv *.txt);;All files (*)</source>
        <translation>File di registro (*.csv *.txt);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Vehicle</source>
        <translation>Veicolo</translation>
    </message>
    <message>
        <source>Odometer</source>
        <translation>Chilometraggio</translation>
    </message>
    <message>
        <source>Trip distance</source>
        <translation>Distanza del tragitto</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>Prezzo unitario</translation>
    </message>
    <message>
        <source>Total cost</source>
        <translation>Costo totale</translation>
    </message>
    <message>
        <source>Partial fill-up</source>
        <translation>Rifornimento parziale</translation>
    </message>
    <message>
        <source>Full tank</source>
        <translation>Pieno</translation>
    </message>
    <message>
        <source>Missed fill-up</source>
        <translation>Rifornimento mancante</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Distributore</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message numerus="yes">
        <source>The file names %n attached file for rows already in the tables: Import attaches it to them.</source>
        <comment>The file names %n attached files for rows already in the tables: Import attaches them.</comment>
        <translation>
            <numerusform>Il file nomina %n allegato per righe già nelle tabelle: Importa lo allega a esse.</numerusform>
            <numerusform>Il file nomina %n allegati per righe già nelle tabelle: Importa li allega a esse.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n attached file named in the file is on its row now.</source>
        <comment>%n attached files named in the file are on their rows now.</comment>
        <translation>
            <numerusform>%n allegato nominato nel file è ora sulla sua riga.</numerusform>
            <numerusform>%n allegati nominati nel file sono ora sulle loro righe.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>Gasoline</source>
        <translation>Benzina</translation>
    </message>
    <message>
        <source>Diesel</source>
        <translation>Diesel</translation>
    </message>
    <message>
        <source>Electricity</source>
        <translation>Elettricità</translation>
    </message>
    <message>
        <source>Imp. Gal.</source>
        <translation>Gal. imp.</translation>
    </message>
    <message>
        <source>Imp. Gallons</source>
        <translation>Galloni imp.</translation>
    </message>
    <message>
        <source>Litres</source>
        <translation>Litri</translation>
    </message>
    <message>
        <source>Imp. Gallon</source>
        <translation>Gallone imp.</translation>
    </message>
    <message>
        <source>Litre</source>
        <translation>Litro</translation>
    </message>
    <message>
        <source>Miles Per Gallon</source>
        <translation>Miglia per gallone</translation>
    </message>
    <message>
        <source>Miles/Gallon</source>
        <translation>Miglia/gallone</translation>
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
        <translation>Galloni</translation>
    </message>
    <message>
        <source>Gallon</source>
        <translation>Gallone</translation>
    </message>
    <message>
        <source>Gal.</source>
        <translation>Gal.</translation>
    </message>
    <message>
        <source>Mileage</source>
        <translation>Contachilometri</translation>
    </message>
    <message>
        <source>Odometer</source>
        <translation>Chilometraggio</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>Miglia</translation>
    </message>
    <message>
        <source>Mile</source>
        <translation>Miglio</translation>
    </message>
    <message>
        <source>Mi.</source>
        <translation>Mi.</translation>
    </message>
    <message>
        <source>month/day/year, for example 4/15/25</source>
        <translation>mese/giorno/anno, per esempio 4/15/25</translation>
    </message>
    <message>
        <source>day/month/year, for example 15/4/25</source>
        <translation>giorno/mese/anno, per esempio 15/4/25</translation>
    </message>
    <message>
        <source>year-month-day, for example 2025-04-15</source>
        <translation>anno-mese-giorno, per esempio 2025-04-15</translation>
    </message>
    <message>
        <source>gasoline</source>
        <translation>benzina</translation>
    </message>
    <message>
        <source>diesel</source>
        <translation>diesel</translation>
    </message>
    <message>
        <source>electricity</source>
        <translation>elettricità</translation>
    </message>
    <message>
        <source>miles</source>
        <translation>miglia</translation>
    </message>
    <message>
        <source>mile</source>
        <translation>miglio</translation>
    </message>
    <message>
        <source>Kilometres</source>
        <translation>Chilometri</translation>
    </message>
    <message>
        <source>US gallons</source>
        <translation>Galloni USA</translation>
    </message>
    <message>
        <source>Imperial gallons</source>
        <translation>Galloni imperiali</translation>
    </message>
    <message>
        <source>month/day/year</source>
        <translation>mese/giorno/anno</translation>
    </message>
    <message>
        <source>day/month/year</source>
        <translation>giorno/mese/anno</translation>
    </message>
    <message>
        <source>year-month-day</source>
        <translation>anno-mese-giorno</translation>
    </message>
    <message>
        <source>MPG (US)</source>
        <translation>MPG (USA)</translation>
    </message>
    <message>
        <source>MPG (imperial)</source>
        <translation>MPG (imperiale)</translation>
    </message>
    <message>
        <source>January</source>
        <translation>gennaio</translation>
    </message>
    <message>
        <source>February</source>
        <translation>febbraio</translation>
    </message>
    <message>
        <source>March</source>
        <translation>marzo</translation>
    </message>
    <message>
        <source>April</source>
        <translation>aprile</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mag</translation>
    </message>
    <message>
        <source>June</source>
        <translation>giugno</translation>
    </message>
    <message>
        <source>July</source>
        <translation>luglio</translation>
    </message>
    <message>
        <source>August</source>
        <translation>agosto</translation>
    </message>
    <message>
        <source>September</source>
        <translation>settembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>ottobre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>novembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>dicembre</translation>
    </message>
    <message>
        <source>February %1 has %2 days.</source>
        <translation>Febbraio %1 ha %2 giorni.</translation>
    </message>
    <message>
        <source>%1 has %2 days.</source>
        <translation>%1 ha %2 giorni.</translation>
    </message>
    <message>
        <source>kilometres</source>
        <translation>chilometri</translation>
    </message>
    <message>
        <source>imperial gallons</source>
        <translation>galloni imperiali</translation>
    </message>
    <message>
        <source>litres</source>
        <translation>litri</translation>
    </message>
    <message>
        <source>The currency symbol may have at most 3 characters.</source>
        <translation>Il simbolo di valuta può avere al massimo 3 caratteri.</translation>
    </message>
    <message>
        <source>The currency symbol may not begin or end with a blank.</source>
        <translation>Il simbolo di valuta non può iniziare né finire con uno spazio.</translation>
    </message>
    <message>
        <source>The currency symbol may not hold a digit, a double quote or a control character.</source>
        <translation>Il simbolo di valuta non può contenere una cifra, una virgoletta doppia o un carattere di controllo.</translation>
    </message>
    <message>
        <source>Error loading the units of vehicle %1: </source>
        <translation>Errore nel caricamento delle unità del veicolo %1: </translation>
    </message>
    <message>
        <source>The units file %1 is damaged: the vehicle is shown in miles, US gallons and dollars until its units are chosen again with Edit... in the vehicle list.</source>
        <translation>Il file delle unità %1 è danneggiato: il veicolo è mostrato in miglia, galloni USA e dollari finché le sue unità non vengono scelte di nuovo con Modifica... nell&apos;elenco dei veicoli.</translation>
    </message>
    <message>
        <source>Tukan Warning</source>
        <translation>Avviso di Tukan</translation>
    </message>
    <message>
        <source>Error saving the units of vehicle %1: </source>
        <translation>Errore nel salvataggio delle unità del veicolo %1: </translation>
    </message>
    <message>
        <source>A charge shows as: %1,  %2,  %3 at %4,  economy in %5</source>
        <translation>Una ricarica appare così: %1,  %2,  %3 a %4,  consumo in %5</translation>
    </message>
    <message>
        <source>A fill-up of %6 shows as: %1,  %2,  %3 at %4,  economy in %5</source>
        <translation>Un rifornimento di %6 appare così: %1,  %2,  %3 a %4,  consumo in %5</translation>
    </message>
    <message>
        <source>A fill-up shows as: %1,  %2,  %3 at %4,  economy in %5</source>
        <translation>Un rifornimento appare così: %1,  %2,  %3 a %4,  consumo in %5</translation>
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
        <translation>Scelta del veicolo di Tukan</translation>
    </message>
    <message>
        <source>Error loading or setting up Choose Vehicle form: </source>
        <translation>Errore nel caricamento o nell&apos;impostazione del modulo Scelta veicolo: </translation>
    </message>
    <message>
        <source>Vehicle Name</source>
        <translation>Nome del veicolo</translation>
    </message>
    <message>
        <source>License #</source>
        <translation>Targa</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>Data di inizio</translation>
    </message>
    <message>
        <source>Start Mi.</source>
        <translation>Inizio Mi.</translation>
    </message>
    <message>
        <source>The vehicle list could not be read whole, so vehicles cannot be added, edited or removed.</source>
        <translation>L&apos;elenco dei veicoli non si è potuto leggere per intero, quindi i veicoli non si possono aggiungere, modificare o rimuovere.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Aggiungi...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Modifica...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Earlier Versions...</source>
        <translation>Versioni precedenti...</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Scegli</translation>
    </message>
    <message>
        <source>This data folder is open read-only (another Tukan holds it), so vehicles cannot be added, edited or removed here.</source>
        <translation>Questa cartella dei dati è aperta in sola lettura (la tiene un altro Tukan), quindi qui i veicoli non si possono aggiungere, modificare o rimuovere.</translation>
    </message>
    <message>
        <source>Error selecting vehicle: </source>
        <translation>Errore nella scelta del veicolo: </translation>
    </message>
    <message>
        <source>Error removing vehicle from list: </source>
        <translation>Errore nella rimozione del veicolo dall&apos;elenco: </translation>
    </message>
    <message>
        <source>Error adding new vehicle: </source>
        <translation>Errore nell&apos;aggiunta del nuovo veicolo: </translation>
    </message>
    <message>
        <source>Error changing vehicle: </source>
        <translation>Errore nella modifica del veicolo: </translation>
    </message>
    <message>
        <source>Tukan:  Edit Vehicle</source>
        <translation>Tukan:  Modifica veicolo</translation>
    </message>
    <message>
        <source>Tukan:  New Vehicle</source>
        <translation>Tukan:  Nuovo veicolo</translation>
    </message>
    <message>
        <source>Vehicle Name:</source>
        <translation>Nome del veicolo:</translation>
    </message>
    <message>
        <source>Vehicle License Plate:</source>
        <translation>Targa del veicolo:</translation>
    </message>
    <message>
        <source>Starting Date:</source>
        <translation>Data iniziale:</translation>
    </message>
    <message>
        <source>Starting Mileage:</source>
        <translation>Contachilometri iniziale:</translation>
    </message>
    <message>
        <source>The license plate names this vehicle&apos;s data files, so it stays as it is.</source>
        <translation>La targa dà il nome ai file di dati di questo veicolo, quindi resta com&apos;è.</translation>
    </message>
    <message>
        <source>Figures already typed are not converted: a new distance or volume reads them in the new unit.</source>
        <translation>I valori già inseriti non vengono convertiti: una nuova unità di distanza o di volume li legge nella nuova unità.</translation>
    </message>
    <message>
        <source>Guessed from your system&apos;s settings: check them before you enter the vehicle. The starting date and mileage are typed in this style.</source>
        <translation>Ricavato dalle impostazioni del sistema: controllarle prima di inserire il veicolo. La data di inizio e il chilometraggio si scrivono in questo formato.</translation>
    </message>
    <message>
        <source>Error filtering vehicle name input: </source>
        <translation>Errore nel filtrare il nome del veicolo: </translation>
    </message>
    <message>
        <source>Error filtering license plate input: </source>
        <translation>Errore nel filtrare la targa: </translation>
    </message>
    <message>
        <source>Error filtering start date input: </source>
        <translation>Errore nel filtrare la data di inizio: </translation>
    </message>
    <message>
        <source>Error filtering starting mileage input: </source>
        <translation>Errore nel filtrare il chilometraggio iniziale: </translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Salva modifiche</translation>
    </message>
    <message>
        <source>Enter New Vehicle</source>
        <translation>Inserisci nuovo veicolo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Error entering new vehicle: </source>
        <translation>Errore nell&apos;inserimento del nuovo veicolo: </translation>
    </message>
    <message>
        <source>All information is necessary to enter a new vehicle</source>
        <translation>Servono tutte le informazioni per inserire un nuovo veicolo</translation>
    </message>
    <message>
        <source>Date is not in a valid format. %1</source>
        <translation>La data non ha un formato valido. %1</translation>
    </message>
    <message>
        <source>Start mileage is not in a valid format</source>
        <translation>Il chilometraggio iniziale non ha un formato valido</translation>
    </message>
    <message>
        <source>Start mileage must be between 0 and 1,000,000 miles</source>
        <translation>Il chilometraggio iniziale deve essere tra 0 e 1,000,000 miglia</translation>
    </message>
    <message>
        <source>Start mileage must be between 0 and %1 miles</source>
        <translation>Il chilometraggio iniziale deve essere tra 0 e %1 miglia</translation>
    </message>
    <message>
        <source>Start mileage must be between 0 and %1 km</source>
        <translation>Il chilometraggio iniziale deve essere tra 0 e %1 km</translation>
    </message>
    <message>
        <source>Date is not in a valid format: type it as %1.</source>
        <translation>La data non ha un formato valido: scriverla come %1.</translation>
    </message>
    <message>
        <source>Error testing for license plate copy: </source>
        <translation>Errore nel controllo di una targa doppia: </translation>
    </message>
    <message>
        <source>the vehicle list</source>
        <translation>l&apos;elenco dei veicoli</translation>
    </message>
    <message>
        <source>Error: A vehicle with this license plate has already been entered into the list</source>
        <translation>Errore: nell&apos;elenco c&apos;è già un veicolo con questa targa</translation>
    </message>
    <message>
        <source>Energy, units, money and number style</source>
        <translation>Energia, unità, valuta e formato dei numeri</translation>
    </message>
    <message>
        <source>Runs on:</source>
        <translation>Va a:</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Distanza:</translation>
    </message>
    <message>
        <source>Fuel volume:</source>
        <translation>Volume del carburante:</translation>
    </message>
    <message>
        <source>Fuel economy:</source>
        <translation>Consumo di carburante:</translation>
    </message>
    <message>
        <source>Currency symbol:</source>
        <translation>Simbolo della valuta:</translation>
    </message>
    <message>
        <source>Currency symbol stands:</source>
        <translation>Il simbolo della valuta sta:</translation>
    </message>
    <message>
        <source>before the amount</source>
        <translation>prima dell&apos;importo</translation>
    </message>
    <message>
        <source>after the amount</source>
        <translation>dopo l&apos;importo</translation>
    </message>
    <message>
        <source>Numbers are written:</source>
        <translation>I numeri si scrivono:</translation>
    </message>
    <message>
        <source>Dates are written:</source>
        <translation>Le date si scrivono:</translation>
    </message>
    <message>
        <source>Example of a fill-up in these units</source>
        <translation>Esempio di rifornimento in queste unità</translation>
    </message>
    <message>
        <source>Economy of %1:</source>
        <translation>Consumo di %1:</translation>
    </message>
    <message>
        <source>Internal error with vehicle list data: </source>
        <translation>Errore interno nei dati dell&apos;elenco dei veicoli: </translation>
    </message>
    <message>
        <source>Error loading vehicle list: </source>
        <translation>Errore nel caricamento dell&apos;elenco dei veicoli: </translation>
    </message>
    <message>
        <source>Tukan Error</source>
        <translation>Errore di Tukan</translation>
    </message>
    <message>
        <source>TUKAN1VS.DAT holds more than 500 vehicles, the most one list can hold, so only the first 500 are shown and the list cannot be changed. To keep the others, move them to a second data folder: copy TUKAN1VS.DAT and their data files there, delete the extra vehicles&apos; lines from each copy of TUKAN1VS.DAT with a text editor, and start Tukan in that folder.</source>
        <translation>TUKAN1VS.DAT contiene più di 500 veicoli, il massimo che un elenco può contenere, quindi vengono mostrati solo i primi 500 e l&apos;elenco non si può cambiare. Per tenere gli altri, spostarli in una seconda cartella dei dati: copiarvi TUKAN1VS.DAT e i loro file di dati, cancellare le righe dei veicoli in più da ogni copia di TUKAN1VS.DAT con un editor di testo e avviare Tukan in quella cartella.</translation>
    </message>
    <message>
        <source>License Plate</source>
        <translation>Targa</translation>
    </message>
    <message>
        <source>Next Reminder</source>
        <translation>Prossimo promemoria</translation>
    </message>
    <message>
        <source>Delete the highlighted vehicle?</source>
        <translation>Eliminare il veicolo evidenziato?</translation>
    </message>
    <message numerus="yes">
        <source>Its %n attached file stays in the folder %1.</source>
        <comment>Its %n attached files stay in the folder %1.</comment>
        <translation>
            <numerusform>Il suo %n file allegato resta nella cartella %1.</numerusform>
            <numerusform>I suoi %n file allegati restano nella cartella %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Tukan Warning</source>
        <translation>Avviso di Tukan</translation>
    </message>
    <message>
        <source>show the list as it is now, to choose the vehicle again</source>
        <translation>mostrare l&apos;elenco com&apos;è ora, per scegliere di nuovo il veicolo</translation>
    </message>
    <message>
        <source>Note:  To completely remove the vehicle&apos;s files from your hard disk, the data files will also have to be deleted.</source>
        <translation>Nota:  per togliere del tutto i file del veicolo dal disco, occorre cancellare anche i file di dati.</translation>
    </message>
    <message>
        <source>%1 (the vehicle list) was changed by another program after Tukan read it. Both are kept: this change, and the other program&apos;s%2.</source>
        <translation>Un altro programma ha cambiato %1 (l&apos;elenco dei veicoli) dopo che Tukan l&apos;ha letto. Si tengono entrambi: questa modifica e quella dell&apos;altro programma%2.</translation>
    </message>
    <message>
        <source>License plate as it will be kept</source>
        <translation>Targa come verrà conservata</translation>
    </message>
    <message>
        <source>Kept as %1: a license plate is its letters and digits, in capitals.</source>
        <translation>Conservata come %1: una targa è fatta delle sue lettere e cifre, in maiuscolo.</translation>
    </message>
</context>
</TS>
