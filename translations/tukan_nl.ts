<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>Attachments</name>
    <message>
        <source>%1 had not loaded whole, so its old content was kept as %2.</source>
        <translation>%1 was niet helemaal geladen, daarom is de oude inhoud bewaard als %2.</translation>
    </message>
    <message>
        <source>Error saving attachments to disk: </source>
        <translation>Fout bij het opslaan van de bijlagen: </translation>
    </message>
    <message>
        <source>Type the row first: receipts are attached to a row that holds an entry.</source>
        <translation>Vul eerst de rij in: bonnen horen bij een rij met een invoer.</translation>
    </message>
    <message>
        <source>Error attaching %1: </source>
        <translation>Fout bij het toevoegen van %1: </translation>
    </message>
    <message>
        <source>%1 is not a file: only files can be attached.</source>
        <translation>%1 is geen bestand: alleen bestanden kunnen worden bijgevoegd.</translation>
    </message>
    <message>
        <source>%1 is %2. Copy it into the data folder all the same?</source>
        <translation>%1 is %2. Toch naar de gegevensmap kopiëren?</translation>
    </message>
    <message>
        <source>Error copying %1: </source>
        <translation>Fout bij het kopiëren van %1: </translation>
    </message>
    <message>
        <source>Error saving %1: </source>
        <translation>Fout bij het opslaan van %1: </translation>
    </message>
    <message>
        <source>Error copying the attached files into %1: </source>
        <translation>Fout bij het kopiëren van de bijgevoegde bestanden naar %1: </translation>
    </message>
    <message>
        <source>Error attaching the imported files: </source>
        <translation>Fout bij het bijvoegen van de geïmporteerde bestanden: </translation>
    </message>
    <message>
        <source>Nothing attached</source>
        <translation>Niets bijgevoegd</translation>
    </message>
    <message>
        <source>No attachments</source>
        <translation>Geen bijlagen</translation>
    </message>
    <message>
        <source>Attached: %1</source>
        <translation>Bijgevoegd: %1</translation>
    </message>
    <message numerus="yes">
        <source>Attached: %1 (%n not attached)</source>
        <comment>Attached: %1 (%n not attached)</comment>
        <translation>
            <numerusform>Bijgevoegd: %1 (%n niet bijgevoegd)</numerusform>
            <numerusform>Bijgevoegd: %1 (%n niet bijgevoegd)</numerusform>
        </translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>rij %1</translation>
    </message>
    <message>
        <source>Attachments: %1</source>
        <translation>Bijlagen: %1</translation>
    </message>
    <message>
        <source>Files attached to the row</source>
        <translation>Bestanden bij de rij</translation>
    </message>
    <message>
        <source>Preview of the chosen file</source>
        <translation>Voorbeeld van het gekozen bestand</translation>
    </message>
    <message>
        <source>Folder of the vehicle&apos;s attached files</source>
        <translation>Map van de bijgevoegde bestanden van het voertuig</translation>
    </message>
    <message>
        <source>Kept in the folder %1 of the data folder.</source>
        <translation>Bewaard in de map %1 van de gegevensmap.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Opslaan als...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Find...</source>
        <translation>Zoeken...</translation>
    </message>
    <message>
        <source>Attach...</source>
        <translation>Bijvoegen...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>(missing: Find... shows where it is now)</source>
        <translation>(ontbreekt: Zoeken... toont waar het nu is)</translation>
    </message>
    <message>
        <source>(not a plain file: not opened)</source>
        <translation>(geen gewoon bestand: niet geopend)</translation>
    </message>
    <message>
        <source>No file is attached to this row yet: Attach... adds one.</source>
        <translation>Bij deze rij is nog geen bestand gevoegd: Bijvoegen... voegt er een toe.</translation>
    </message>
    <message>
        <source>No preview</source>
        <translation>Geen voorbeeld</translation>
    </message>
    <message>
        <source>No preview for this kind of file</source>
        <translation>Geen voorbeeld voor dit soort bestand</translation>
    </message>
    <message>
        <source>%1 is a program or a script: Tukan does not start it. Save As... puts a copy where you can look at it.</source>
        <translation>%1 is een programma of script: Tukan start het niet. Opslaan als... zet een kopie neer waar u die kunt bekijken.</translation>
    </message>
    <message>
        <source>The desktop has no program that opens %1.</source>
        <translation>De desktop heeft geen programma dat %1 opent.</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>%1 geopend</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Opslaan als</translation>
    </message>
    <message>
        <source>Saved a copy of %1 as %2</source>
        <translation>Kopie van %1 opgeslagen als %2</translation>
    </message>
    <message>
        <source>Remove %1 from this row?<byte value="xd"/>The file stays in the folder %2, and Undo brings it back to the row.</source>
        <translation>%1 uit deze rij verwijderen?
Het bestand blijft in de map %2, en Ongedaan maken zet het terug in de rij.</translation>
    </message>
    <message>
        <source>Remove Receipt</source>
        <translation>Bon verwijderen</translation>
    </message>
    <message>
        <source>Removed %1 from the row</source>
        <translation>%1 uit de rij verwijderd</translation>
    </message>
    <message>
        <source>Find %1</source>
        <translation>%1 zoeken</translation>
    </message>
    <message>
        <source>%1 is back in the folder</source>
        <translation>%1 staat weer in de map</translation>
    </message>
    <message>
        <source>Attach Receipt</source>
        <translation>Bon bijvoegen</translation>
    </message>
    <message>
        <source>Receipts and photos (*.pdf *.jpg *.jpeg *.png *.heic *.webp);;All files (*)</source>
        <translation>Bonnen en foto&apos;s (*.pdf *.jpg *.jpeg *.png *.heic *.webp);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Attach &amp;Receipt...</source>
        <translation>&amp;Bon bijvoegen...</translation>
    </message>
    <message>
        <source>Attac&amp;hments...</source>
        <translation>Bij&amp;lagen...</translation>
    </message>
    <message>
        <source>Service History of %1</source>
        <translation>Onderhoudshistorie van %1</translation>
    </message>
    <message>
        <source>%1: missing from the folder %2</source>
        <translation>%1: ontbreekt in de map %2</translation>
    </message>
    <message>
        <source>%1: listed by name, its kind of file is not printed</source>
        <translation>%1: alleen bij naam genoemd, dit soort bestand wordt niet afgedrukt</translation>
    </message>
    <message>
        <source>%1, page %2: could not be drawn</source>
        <translation>%1, pagina %2: kon niet worden getekend</translation>
    </message>
    <message>
        <source>%1, page %2 of %3</source>
        <translation>%1, pagina %2 van %3</translation>
    </message>
    <message>
        <source>Error printing the service history: </source>
        <translation>Fout bij het afdrukken van de onderhoudshistorie: </translation>
    </message>
    <message>
        <source>Print Service &amp;History...</source>
        <translation>Onderhouds&amp;historie afdrukken...</translation>
    </message>
    <message numerus="yes">
        <source>%n attachment: %1</source>
        <comment>%n attachments: %1</comment>
        <translation>
            <numerusform>%n bijlage: %1</numerusform>
            <numerusform>%n bijlagen: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Columns</name>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notities</translation>
    </message>
    <message>
        <source>Service Performed</source>
        <translation>Uitgevoerd onderhoud</translation>
    </message>
    <message>
        <source>Mechanic</source>
        <translation>Garage</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Omschrijving</translation>
    </message>
    <message>
        <source>Start [Mi.]</source>
        <translation>Begin [Mi.]</translation>
    </message>
    <message>
        <source>End [Mi.]</source>
        <translation>Eind [Mi.]</translation>
    </message>
</context>
<context>
    <name>Compare</name>
    <message>
        <source>Chart of the comparison</source>
        <translation>Grafiek van de vergelijking</translation>
    </message>
    <message>
        <source>Cost per month</source>
        <translation>Kosten per maand</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Cost per %1</source>
        <translation>Kosten per %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The first %1 of %2 vehicles in the table&apos;s order.</source>
        <translation>De eerste %1 van %2 voertuigen in de volgorde van de tabel.</translation>
    </message>
    <message>
        <source>Amounts in other currencies are not converted.</source>
        <translation>Bedragen in andere valuta worden niet omgerekend.</translation>
    </message>
    <message>
        <source>No vehicle has a figure to chart in the period.</source>
        <translation>Geen enkel voertuig heeft in de periode een waarde voor de grafiek.</translation>
    </message>
    <message>
        <source>Error with the comparison: </source>
        <translation>Fout bij de vergelijking: </translation>
    </message>
    <message>
        <source>There is no vehicle to compare yet: add one with File, Vehicle..., Add....</source>
        <translation>Er is nog geen voertuig om te vergelijken: voeg er een toe met Bestand, Voertuig..., Toevoegen....</translation>
    </message>
    <message>
        <source>Tukan: Compare Vehicles</source>
        <translation>Tukan: Voertuigen vergelijken</translation>
    </message>
    <message>
        <source>Export the Comparison</source>
        <translation>De vergelijking exporteren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-bestanden (*.csv)</translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation>&amp;Periode:</translation>
    </message>
    <message>
        <source>The last 12 months</source>
        <translation>De laatste 12 maanden</translation>
    </message>
    <message>
        <source>A year</source>
        <translation>Een jaar</translation>
    </message>
    <message>
        <source>From a date to a date</source>
        <translation>Van een datum tot een datum</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jaar</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Van</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Tot</translation>
    </message>
    <message>
        <source>to</source>
        <translation>tot</translation>
    </message>
    <message>
        <source>Only the &amp;ticked vehicles</source>
        <translation>Alleen de &amp;aangevinkte voertuigen</translation>
    </message>
    <message>
        <source>Vehicles compared</source>
        <translation>Vergeleken voertuigen</translation>
    </message>
    <message>
        <source>C&amp;hart:</source>
        <translation>&amp;Grafiek:</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Afdrukken...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exporteren...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>The first date of the period is not a date. Type the date as %1.</source>
        <translation>De eerste datum van de periode is geen datum. Typ de datum als %1.</translation>
    </message>
    <message>
        <source>The last date of the period is not a date. Type the date as %1.</source>
        <translation>De laatste datum van de periode is geen datum. Typ de datum als %1.</translation>
    </message>
    <message>
        <source>The period ends before it starts: type the earlier date first.</source>
        <translation>De periode eindigt voordat hij begint: typ eerst de vroegere datum.</translation>
    </message>
    <message>
        <source>Error comparing vehicles: </source>
        <translation>Fout bij het vergelijken van de voertuigen: </translation>
    </message>
    <message>
        <source>Sorted by %1, highest first</source>
        <translation>Gesorteerd op %1, hoogste eerst</translation>
    </message>
    <message>
        <source>Sorted by %1, lowest first</source>
        <translation>Gesorteerd op %1, laagste eerst</translation>
    </message>
    <message>
        <source>Error exporting the comparison: </source>
        <translation>Fout bij het exporteren van de vergelijking: </translation>
    </message>
    <message>
        <source>Jan</source>
        <translation>jan</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>feb</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>mrt</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>apr</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mei</translation>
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
        <translation>aug</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>sep</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>okt</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>nov</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>dec</translation>
    </message>
    <message>
        <source>DMV</source>
        <translation>belasting</translation>
    </message>
    <message>
        <source>Vehicle</source>
        <translation>Voertuig</translation>
    </message>
    <message>
        <source>Plate</source>
        <translation>Kenteken</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Afstand</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Economy</source>
        <translation>Verbruik</translation>
    </message>
    <message>
        <source>Distance (%1)</source>
        <translation>Afstand (%1)</translation>
    </message>
    <message>
        <source>Energy (%1)</source>
        <translation>Energie (%1)</translation>
    </message>
    <message>
        <source>Economy (%1)</source>
        <translation>Verbruik (%1)</translation>
    </message>
    <message>
        <source>Fuel</source>
        <translation>Brandstof</translation>
    </message>
    <message>
        <source>Second Energy</source>
        <translation>Tweede energie</translation>
    </message>
    <message>
        <source>Second Economy</source>
        <translation>Tweede verbruik</translation>
    </message>
    <message>
        <source>Second Fuel</source>
        <translation>Tweede brandstof</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Onderhoud</translation>
    </message>
    <message>
        <source>Insurance</source>
        <translation>Verzekering</translation>
    </message>
    <message>
        <source>Purchase</source>
        <translation>Aankoop</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Overig</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totaal</translation>
    </message>
    <message>
        <source>Cost/%1</source>
        <translation>Kosten/%1</translation>
    </message>
    <message>
        <source>Cost/Month</source>
        <translation>Kosten/maand</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 en %2</translation>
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
        <translation>Totalen in %1</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Totalen</translation>
    </message>
    <message>
        <source>Distance and economy come from the period&apos;s fill-ups; cost per month counts the months from a vehicle&apos;s start date where it falls in the period.</source>
        <translation>Afstand en verbruik komen uit de tankbeurten van de periode; de kosten per maand tellen de maanden vanaf de begindatum van een voertuig als die in de periode valt.</translation>
    </message>
    <message>
        <source>The vehicles measure in different units: the columns in %1, %2 and %3 convert each vehicle&apos;s figures, and the totals are in them.</source>
        <translation>De voertuigen meten in verschillende eenheden: de kolommen in %1, %2 en %3 rekenen de waarden van elk voertuig om, en de totalen staan daarin.</translation>
    </message>
    <message numerus="yes">
        <source>%n vehicle runs on an energy not measured in %1: its amount and economy are not converted.</source>
        <comment>%n vehicles run on an energy not measured in %1: their amounts and economies are not converted.</comment>
        <translation>
            <numerusform>%n voertuig rijdt op een energie die niet in %1 wordt gemeten: hoeveelheid en verbruik worden niet omgerekend.</numerusform>
            <numerusform>%n voertuigen rijden op een energie die niet in %1 wordt gemeten: hoeveelheden en verbruik worden niet omgerekend.</numerusform>
        </translation>
    </message>
    <message>
        <source>The vehicles pay in %1: amounts are never converted, so each currency has a totals line of its own.</source>
        <translation>De voertuigen betalen in %1: bedragen worden nooit omgerekend, dus elke valuta heeft een eigen totaalregel.</translation>
    </message>
    <message numerus="yes">
        <source>%1 stands where a vehicle has no entry in the period (%n vehicle has none).</source>
        <comment>%1 stands where a vehicle has no entry in the period (%n vehicles have none).</comment>
        <translation>
            <numerusform>%1 staat waar een voertuig in de periode geen invoer heeft (%n voertuig heeft er geen).</numerusform>
            <numerusform>%1 staat waar een voertuig in de periode geen invoer heeft (%n voertuigen hebben er geen).</numerusform>
        </translation>
    </message>
    <message>
        <source>Tables that could not be read whole count only what was read: %1.</source>
        <translation>Tabellen die niet helemaal gelezen konden worden, tellen alleen wat gelezen is: %1.</translation>
    </message>
    <message>
        <source>Ranked by %1 across %2: amounts in different currencies are not converted.</source>
        <translation>Gerangschikt op %1 over %2: bedragen in verschillende valuta worden niet omgerekend.</translation>
    </message>
    <message>
        <source>Ranked by %1 in the common units (%2).</source>
        <translation>Gerangschikt op %1 in de gemeenschappelijke eenheden (%2).</translation>
    </message>
    <message>
        <source>Ranked by cost per %1 in the common units.</source>
        <translation>Gerangschikt op kosten per %1 in de gemeenschappelijke eenheden.</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 tot %2</translation>
    </message>
    <message>
        <source>Vehicle Comparison %1 to %2.csv</source>
        <translation>Voertuigvergelijking %1 tot %2.csv</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Valuta</translation>
    </message>
    <message>
        <source>Distance Unit</source>
        <translation>Afstandseenheid</translation>
    </message>
    <message>
        <source>Energy Unit</source>
        <translation>Energie-eenheid</translation>
    </message>
    <message>
        <source>Economy Unit</source>
        <translation>Verbruikseenheid</translation>
    </message>
    <message>
        <source>Second Energy Unit</source>
        <translation>Eenheid van de tweede energie</translation>
    </message>
    <message>
        <source>Second Economy Unit</source>
        <translation>Eenheid van het tweede verbruik</translation>
    </message>
    <message>
        <source>Cost per Distance</source>
        <translation>Kosten per afstand</translation>
    </message>
    <message>
        <source>Cost per Month</source>
        <translation>Kosten per maand</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 van %2</translation>
    </message>
    <message>
        <source>Vehicle Comparison: %1</source>
        <translation>Voertuigvergelijking: %1</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation>Afgedrukt %1</translation>
    </message>
    <message>
        <source>Printed at %1 pt instead of %2 pt to fit every figure.</source>
        <translation>Afgedrukt op %1 pt in plaats van %2 pt zodat elke waarde past.</translation>
    </message>
    <message>
        <source>Error printing the comparison: </source>
        <translation>Fout bij het afdrukken van de vergelijking: </translation>
    </message>
    <message numerus="yes">
        <source>Compared %n vehicle from %1</source>
        <comment>Compared %n vehicles from %1</comment>
        <translation>
            <numerusform>%n voertuig vergeleken: %1</numerusform>
            <numerusform>%n voertuigen vergeleken: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Wrote %n vehicle to %1</source>
        <comment>Wrote %n vehicles to %1</comment>
        <translation>
            <numerusform>%n voertuig geschreven naar %1</numerusform>
            <numerusform>%n voertuigen geschreven naar %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>Row %1, %2: &quot;%3&quot; is not a number and is written as text</source>
        <translation>Rij %1, %2: &quot;%3&quot; is geen getal en wordt als tekst geschreven</translation>
    </message>
    <message>
        <source>Row %1, %2: too large for the column&apos;s form and written as the grid shows it</source>
        <translation>Rij %1, %2: te groot voor de opmaak van de kolom en geschreven zoals de tabel het toont</translation>
    </message>
    <message numerus="yes">
        <source>%n row outside the date range left out</source>
        <comment>%n rows outside the date range left out</comment>
        <translation>
            <numerusform>%n rij buiten het datumbereik weggelaten</numerusform>
            <numerusform>%n rijen buiten het datumbereik weggelaten</numerusform>
        </translation>
    </message>
    <message>
        <source>The vehicle&apos;s license plate cannot name a file.</source>
        <translation>Het kenteken van het voertuig kan geen bestand benoemen.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n row</source>
        <comment>%1: %n rows</comment>
        <translation>
            <numerusform>%1: %n rij</numerusform>
            <numerusform>%1: %n rijen</numerusform>
        </translation>
    </message>
    <message>
        <source>Error exporting %1: </source>
        <translation>Fout bij het exporteren van %1: </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n file</source>
        <comment>%1: %n files</comment>
        <translation>
            <numerusform>%1: %n bestand</numerusform>
            <numerusform>%1: %n bestanden</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: missing, not copied</source>
        <translation>%1: ontbreekt, niet gekopieerd</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n reminder</source>
        <comment>%1: %n reminders</comment>
        <translation>
            <numerusform>%1: %n herinnering</numerusform>
            <numerusform>%1: %n herinneringen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Illegal function call</source>
        <translation>Ongeldige functieaanroep</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Overloop</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Onvoldoende geheugen</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Index buiten bereik</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Deling door nul</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Typen komen niet overeen</translation>
    </message>
    <message>
        <source>Bad file name or number</source>
        <translation>Ongeldige bestandsnaam of -nummer</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Bestand niet gevonden</translation>
    </message>
    <message>
        <source>File already open</source>
        <translation>Bestand is al geopend</translation>
    </message>
    <message>
        <source>Device I/O error</source>
        <translation>I/O-fout van apparaat</translation>
    </message>
    <message>
        <source>File already exists</source>
        <translation>Bestand bestaat al</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Schijf vol</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Invoer voorbij het einde van het bestand</translation>
    </message>
    <message>
        <source>Bad file name</source>
        <translation>Ongeldige bestandsnaam</translation>
    </message>
    <message>
        <source>Too many files</source>
        <translation>Te veel bestanden</translation>
    </message>
    <message>
        <source>Device unavailable</source>
        <translation>Apparaat niet beschikbaar</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Toegang geweigerd</translation>
    </message>
    <message>
        <source>Disk not ready</source>
        <translation>Schijf niet gereed</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Fout bij toegang tot pad/bestand</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Pad niet gevonden</translation>
    </message>
    <message>
        <source>Printer error</source>
        <translation>Printerfout</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>Door toepassing of object gedefinieerde fout</translation>
    </message>
    <message>
        <source>File too large for the file-size limit of this session</source>
        <translation>Bestand te groot voor de bestandsgroottelimiet van deze sessie</translation>
    </message>
    <message>
        <source>%1%2 (Error #%3</source>
        <extracomment>%1 says what was being done (&quot;Error saving data to disk: &quot;), %2 what failed (&quot;Disk full&quot;), %3 the error&apos;s number and steps (&quot; 61- 2&quot;). The closing bracket and what follows it come after, as texts of their own.</extracomment>
        <translation>%1%2 (Fout nr.%3</translation>
    </message>
</context>
<context>
    <name>Graphs</name>
    <message>
        <source>The file &quot;TUKAN1XF.DAT&quot; is not in the working directory, so there is no vehicle to show.  Start Tukan&apos;s graphs from Tukan&apos;s &quot;Graphs...&quot; menu entry.</source>
        <translation>Het bestand &quot;TUKAN1XF.DAT&quot; staat niet in de werkmap, dus er is geen voertuig om te tonen.  Start de grafieken van Tukan via het menu-item &quot;Grafieken...&quot; in Tukan.</translation>
    </message>
    <message>
        <source>The file &quot;TUKAN1XF.DAT&quot; cannot be read, so there is no vehicle to show: %1 (Error #%2)</source>
        <translation>Het bestand &quot;TUKAN1XF.DAT&quot; kan niet worden gelezen, dus er is geen voertuig om te tonen: %1 (Fout #%2)</translation>
    </message>
    <message>
        <source>The gasoline table (%1) cannot be read and is left out: %2 (Error #%3)</source>
        <translation>De tanktabel (%1) kan niet worden gelezen en wordt weggelaten: %2 (Fout #%3)</translation>
    </message>
    <message>
        <source>The maintenance table (%1) cannot be read and is left out: %2 (Error #%3)</source>
        <translation>De onderhoudstabel (%1) kan niet worden gelezen en wordt weggelaten: %2 (Fout #%3)</translation>
    </message>
    <message>
        <source>The insurance table (%1) cannot be read and is left out: %2 (Error #%3)</source>
        <translation>De verzekeringstabel (%1) kan niet worden gelezen en wordt weggelaten: %2 (Fout #%3)</translation>
    </message>
    <message>
        <source>The DMV table (%1) cannot be read and is left out: %2 (Error #%3)</source>
        <translation>De belastingtabel (%1) kan niet worden gelezen en wordt weggelaten: %2 (Fout #%3)</translation>
    </message>
    <message>
        <source>The purchase table (%1) cannot be read and is left out: %2 (Error #%3)</source>
        <translation>De aankooptabel (%1) kan niet worden gelezen en wordt weggelaten: %2 (Fout #%3)</translation>
    </message>
    <message>
        <source>The other expenses table (%1) cannot be read and is left out: %2 (Error #%3)</source>
        <translation>De tabel met overige kosten (%1) kan niet worden gelezen en wordt weggelaten: %2 (Fout #%3)</translation>
    </message>
    <message>
        <source>Monthly costs by category</source>
        <translation>Maandelijkse kosten per categorie</translation>
    </message>
    <message>
        <source>Yearly totals by category</source>
        <translation>Jaartotalen per categorie</translation>
    </message>
    <message>
        <source>Miles per gallon per fill-up</source>
        <translation>Mijl per gallon per tankbeurt</translation>
    </message>
    <message>
        <source>Price per gallon</source>
        <translation>Prijs per gallon</translation>
    </message>
    <message>
        <source>Cost per mile per fill-up</source>
        <translation>Kosten per mijl per tankbeurt</translation>
    </message>
    <message>
        <source>Cumulative cost of ownership</source>
        <translation>Opgetelde kosten van het bezit</translation>
    </message>
    <message>
        <source>%1 per fill-up</source>
        <translation>%1 per tankbeurt</translation>
    </message>
    <message>
        <source>Price per imp. gallon</source>
        <translation>Prijs per imp. gallon</translation>
    </message>
    <message>
        <source>Price per litre</source>
        <translation>Prijs per liter</translation>
    </message>
    <message>
        <source>Cost per km per fill-up</source>
        <translation>Kosten per km per tankbeurt</translation>
    </message>
    <message>
        <source>Miles per gallon</source>
        <translation>Mijl per gallon</translation>
    </message>
    <message>
        <source>Dollars per gallon</source>
        <translation>Dollar per gallon</translation>
    </message>
    <message>
        <source>Dollars per mile</source>
        <translation>Dollar per mijl</translation>
    </message>
    <message>
        <source>Dollars</source>
        <translation>Dollar</translation>
    </message>
    <message>
        <source>Cost (%1)</source>
        <translation>Kosten (%1)</translation>
    </message>
    <message>
        <source>%1, %2 to %3</source>
        <translation>%1, %2 tot %3</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Tukan Graphs: %1</source>
        <translation>Tukan Grafieken: %1</translation>
    </message>
    <message>
        <source>&amp;Chart:</source>
        <translation>&amp;Grafiek:</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;Van:</translation>
    </message>
    <message>
        <source>First date shown</source>
        <translation>Eerste getoonde datum</translation>
    </message>
    <message>
        <source>first date</source>
        <translation>eerste datum</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;Tot:</translation>
    </message>
    <message>
        <source>Last date shown</source>
        <translation>Laatste getoonde datum</translation>
    </message>
    <message>
        <source>last date</source>
        <translation>laatste datum</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Tonen</translation>
    </message>
    <message>
        <source>Save &amp;Image...</source>
        <translation>&amp;Afbeelding opslaan...</translation>
    </message>
    <message>
        <source>Value under the pointer</source>
        <translation>Waarde onder de aanwijzer</translation>
    </message>
    <message>
        <source>What the chart leaves out</source>
        <translation>Wat de grafiek weglaat</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Van</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Tot</translation>
    </message>
    <message>
        <source>Tukan Graphs</source>
        <translation>Tukan Grafieken</translation>
    </message>
    <message>
        <source>No data (%1)</source>
        <translation>Geen gegevens (%1)</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Geen gegevens</translation>
    </message>
    <message>
        <source>%1 %2: %3   (all categories: %4)</source>
        <translation>%1 %2: %3   (alle categorieën: %4)</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Maand</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jaar</translation>
    </message>
    <message>
        <source>Fill-ups</source>
        <translation>Tankbeurten</translation>
    </message>
    <message>
        <source>Dates with costs</source>
        <translation>Data met kosten</translation>
    </message>
    <message>
        <source>Average %1</source>
        <translation>Gemiddeld %1</translation>
    </message>
    <message>
        <source>Best %1</source>
        <translation>Beste %1</translation>
    </message>
    <message>
        <source>Worst %1</source>
        <translation>Slechtste %1</translation>
    </message>
    <message>
        <source>The image could not be saved to &quot;%1&quot;.</source>
        <translation>De afbeelding kon niet worden opgeslagen in &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Afbeelding opslaan</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>PNG-afbeeldingen (*.png)</translation>
    </message>
    <message numerus="yes">
        <source>%n row dated before %1 or after %2 is left out.</source>
        <comment>%n rows dated before %1 or after %2 are left out.</comment>
        <translation>
            <numerusform>%n rij gedateerd vóór %1 of na %2 wordt weggelaten.</numerusform>
            <numerusform>%n rijen gedateerd vóór %1 of na %2 worden weggelaten.</numerusform>
        </translation>
    </message>
    <message>
        <source>By year: the dates span more than %1 years, too many months for one chart.</source>
        <translation>Per jaar: de data beslaan meer dan %1 jaar, te veel maanden voor één grafiek.</translation>
    </message>
    <message>
        <source>day/month/year</source>
        <translation>dag/maand/jaar</translation>
    </message>
    <message>
        <source>year-month-day</source>
        <translation>jaar-maand-dag</translation>
    </message>
    <message>
        <source>month/day/year</source>
        <translation>maand/dag/jaar</translation>
    </message>
    <message>
        <source>The date in &quot;%1&quot; is not a valid date (%2).</source>
        <translation>De datum in &quot;%1&quot; is geen geldige datum (%2).</translation>
    </message>
    <message>
        <source>%1 from %2 to %3: %4; all categories %5.</source>
        <translation>%1 van %2 tot %3: %4; alle categorieën %5.</translation>
    </message>
    <message>
        <source>Charges</source>
        <translation>Laadbeurten</translation>
    </message>
    <message>
        <source>The second energy&apos;s table (%1) cannot be read and is left out: %2 (Error #%3)</source>
        <translation>De tabel van de tweede energie (%1) kan niet worden gelezen en wordt weggelaten: %2 (Fout nr.%3)</translation>
    </message>
    <message>
        <source>%1 per charge</source>
        <translation>%1 per laadbeurt</translation>
    </message>
    <message>
        <source>Price per kWh</source>
        <translation>Prijs per kWh</translation>
    </message>
    <message>
        <source>Price per kg</source>
        <translation>Prijs per kg</translation>
    </message>
    <message>
        <source>Cost per mile per charge</source>
        <translation>Kosten per mijl per laadbeurt</translation>
    </message>
    <message>
        <source>Cost per km per charge</source>
        <translation>Kosten per km per laadbeurt</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n charge without an odometer reading has no point of its own; the average counts its kWh up to the last point.</source>
        <comment>%n charges without an odometer reading have no point of their own; the average counts their kWh up to the last point.</comment>
        <translation>
            <numerusform>%n laadbeurt zonder kilometerstand heeft geen eigen punt; het gemiddelde telt de kWh tot het laatste punt.</numerusform>
            <numerusform>%n laadbeurten zonder kilometerstand hebben geen eigen punt; het gemiddelde telt hun kWh tot het laatste punt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n point from %2 to %3, lowest %4, highest %5.</source>
        <comment>%1: %n points from %2 to %3, lowest %4, highest %5.</comment>
        <translation>
            <numerusform>%1: %n punt van %2 tot %3, laagste %4, hoogste %5.</numerusform>
            <numerusform>%1: %n punten van %2 tot %3, laagste %4, hoogste %5.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Tukan&apos;s help viewer, tukanhelp, is not installed.  Tukan looked for it where its package installs it, %1.  Install Tukan&apos;s package again (sudo apt install ./tukan_*_amd64.deb), or, in a build from Tukan&apos;s sources, build everything (scripts/build.sh) so that tukanhelp lies beside tukan.</source>
        <translation>De helpviewer van Tukan, tukanhelp, is niet geïnstalleerd.  Tukan zocht hem waar zijn pakket hem installeert: %1.  Installeer het pakket van Tukan opnieuw (sudo apt install ./tukan_*_amd64.deb) of bouw, bij een build uit de bronnen van Tukan, alles (scripts/build.sh) zodat tukanhelp naast tukan staat.</translation>
    </message>
    <message>
        <source>Tukan&apos;s help viewer, tukanhelp, is not installed.  Tukan looked for it in its own folder, %1, and where its package installs it, %2.  Install Tukan&apos;s package again (sudo apt install ./tukan_*_amd64.deb), or, in a build from Tukan&apos;s sources, build everything (scripts/build.sh) so that tukanhelp lies beside tukan.</source>
        <translation>De helpviewer van Tukan, tukanhelp, is niet geïnstalleerd.  Tukan zocht hem in zijn eigen map, %1, en waar zijn pakket hem installeert: %2.  Installeer het pakket van Tukan opnieuw (sudo apt install ./tukan_*_amd64.deb) of bouw, bij een build uit de bronnen van Tukan, alles (scripts/build.sh) zodat tukanhelp naast tukan staat.</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Tukan Help</source>
        <translation>Tukan Help</translation>
    </message>
    <message>
        <source>Contents of the manual</source>
        <translation>Inhoud van de handleiding</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigatie</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Terug</translation>
    </message>
    <message>
        <source>&amp;Forward &gt;</source>
        <translation>&amp;Vooruit &gt;</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhoud</translation>
    </message>
    <message>
        <source> F&amp;ind: </source>
        <translation> &amp;Zoeken: </translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>&amp;Volgende zoeken</translation>
    </message>
    <message>
        <source>Result of the last find</source>
        <translation>Resultaat van de laatste zoekopdracht</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Tukan Help&lt;/h1&gt;&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; cannot be opened.  It belongs in the same folder as the program &lt;tt&gt;tukan&lt;/tt&gt;.&lt;/p&gt;</source>
        <translation>&lt;h1&gt;Tukan Help&lt;/h1&gt;&lt;p&gt;Het helpbestand &lt;b&gt;%1&lt;/b&gt; kan niet worden geopend.  Het hoort in dezelfde map als het programma &lt;tt&gt;tukan&lt;/tt&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source> Not found</source>
        <translation> Niet gevonden</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Earlier Versions of %1</source>
        <translation>Eerdere versies van %1</translation>
    </message>
    <message>
        <source>Earlier versions</source>
        <translation>Eerdere versies</translation>
    </message>
    <message>
        <source>Replaced</source>
        <translation>Vervangen</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Rijen</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Wijzigingen</translation>
    </message>
    <message>
        <source>Rows changed since the version</source>
        <translation>Rijen gewijzigd sinds de versie</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Terugzetten</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Map openen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>No earlier version of %1 has been kept yet. Each save keeps the one it replaces in %2.</source>
        <translation>Van %1 is nog geen eerdere versie bewaard. Elke keer opslaan bewaart de vervangen versie in %2.</translation>
    </message>
    <message>
        <source>Each save of %1 kept the one it replaced, in %2.</source>
        <translation>Elke keer opslaan van %1 heeft de vervangen versie bewaard, in %2.</translation>
    </message>
    <message>
        <source>This version cannot be read any more.</source>
        <translation>Deze versie kan niet meer worden gelezen.</translation>
    </message>
    <message>
        <source>Error restoring an earlier version: </source>
        <translation>Fout bij het terugzetten van een eerdere versie: </translation>
    </message>
    <message>
        <source>Error showing earlier versions: </source>
        <translation>Fout bij het tonen van eerdere versies: </translation>
    </message>
    <message>
        <source>The table has unsaved edits, which the earlier version replaces.<byte value="xd"/>Save them first?</source>
        <translation>De tabel heeft niet-opgeslagen wijzigingen, die de eerdere versie vervangt.
Eerst opslaan?</translation>
    </message>
    <message>
        <source>Restore Earlier Version</source>
        <translation>Eerdere versie terugzetten</translation>
    </message>
    <message>
        <source>The earlier version is in the grid now. Save Data writes it; the table it replaces stays among the earlier versions.</source>
        <translation>De eerdere versie staat nu in het raster. Gegevens opslaan schrijft haar weg; de tabel die ze vervangt blijft bij de eerdere versies.</translation>
    </message>
    <message>
        <source>Ea&amp;rlier Versions...</source>
        <translation>Eer&amp;dere versies...</translation>
    </message>
    <message>
        <source>the same as now</source>
        <translation>hetzelfde als nu</translation>
    </message>
    <message>
        <source>%1 since</source>
        <translation>%1 sindsdien</translation>
    </message>
    <message>
        <source>%1, %2 since</source>
        <translation>%1, %2 sindsdien</translation>
    </message>
    <message>
        <source>%1, %2, %3 since</source>
        <translation>%1, %2, %3 sindsdien</translation>
    </message>
    <message>
        <source>This version holds the same rows as now.</source>
        <translation>Deze versie bevat dezelfde rijen als nu.</translation>
    </message>
    <message>
        <source>~ %1
  now %2
</source>
        <translation>~ %1
  nu %2
</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>onleesbaar</translation>
    </message>
    <message>
        <source>the vehicle list</source>
        <translation>de voertuiglijst</translation>
    </message>
    <message>
        <source>show the list as it is now</source>
        <translation>de lijst tonen zoals hij nu is</translation>
    </message>
    <message numerus="yes">
        <source>%n added</source>
        <comment>%n added</comment>
        <translation>
            <numerusform>%n toegevoegd</numerusform>
            <numerusform>%n toegevoegd</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n removed</source>
        <comment>%n removed</comment>
        <translation>
            <numerusform>%n verwijderd</numerusform>
            <numerusform>%n verwijderd</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changed</source>
        <comment>%n changed</comment>
        <translation>
            <numerusform>%n gewijzigd</numerusform>
            <numerusform>%n gewijzigd</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 was saved, but the version it replaced could not be kept in the history folder %2: %3 (Error #%4).<byte value="xd"/>The file itself is saved; only the version it replaced is missing from the history.</source>
        <translation>%1 is opgeslagen, maar de vervangen versie kon niet worden bewaard in de geschiedenismap %2: %3 (Fout nr.%4).<byte value="xd"/>Het bestand zelf is opgeslagen; alleen de vervangen versie ontbreekt in de geschiedenis.</translation>
    </message>
    <message>
        <source>These files were saved, but the versions they replaced could not be kept in the history folder %1: %2 (Error #%3).<byte value="xd"/>%4<byte value="xd"/>The files themselves are saved; only the versions they replaced are missing from the history.</source>
        <translation>Deze bestanden zijn opgeslagen, maar de vervangen versies konden niet worden bewaard in de geschiedenismap %1: %2 (Fout nr.%3).<byte value="xd"/>%4<byte value="xd"/>De bestanden zelf zijn opgeslagen; alleen de vervangen versies ontbreken in de geschiedenis.</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>new</source>
        <translation>nieuw</translation>
    </message>
    <message>
        <source>duplicate</source>
        <translation>dubbel</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>overgeslagen</translation>
    </message>
    <message>
        <source>new, with a warning</source>
        <translation>nieuw, met een waarschuwing</translation>
    </message>
    <message>
        <source>Error saving data to disk: </source>
        <translation>Fout bij het opslaan van de gegevens: </translation>
    </message>
    <message>
        <source>Import of &quot;%1&quot; (%2) into %3</source>
        <translation>Import van &quot;%1&quot; (%2) in %3</translation>
    </message>
    <message>
        <source>Rows added:</source>
        <translation>Toegevoegde rijen:</translation>
    </message>
    <message>
        <source>%1: %2 (refused: %3)</source>
        <translation>%1: %2 (geweigerd: %3)</translation>
    </message>
    <message>
        <source>%1: %2 (not written: the table could not be read or saved)</source>
        <translation>%1: %2 (niet geschreven: de tabel kon niet worden gelezen of opgeslagen)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Reminders: %1 (not written: the reminders could not be saved)</source>
        <translation>Herinneringen: %1 (niet geschreven: de herinneringen konden niet worden opgeslagen)</translation>
    </message>
    <message>
        <source>Reminders: %1</source>
        <translation>Herinneringen: %1</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Regel %1: %2</translation>
    </message>
    <message>
        <source>Line %1: duplicate, %2</source>
        <translation>Regel %1: dubbel, %2</translation>
    </message>
    <message>
        <source>Line %1: not written, the %2 table could not be saved</source>
        <translation>Regel %1: niet geschreven, de tabel %2 kon niet worden opgeslagen</translation>
    </message>
    <message>
        <source>Lines not imported:</source>
        <translation>Niet geïmporteerde regels:</translation>
    </message>
    <message>
        <source>none</source>
        <translation>geen</translation>
    </message>
    <message>
        <source>Imported with a warning:</source>
        <translation>Geïmporteerd met een waarschuwing:</translation>
    </message>
    <message>
        <source>a value worked out from this line is beyond 900000000000000, the largest value a table holds</source>
        <translation>een uit deze regel berekende waarde ligt boven 900000000000000, de grootste waarde die een tabel bevat</translation>
    </message>
    <message>
        <source>a fill-up of %1, which this vehicle does not run on: kept as a cost</source>
        <translation>een tankbeurt met %1, waarop dit voertuig niet rijdt: bewaard als kosten</translation>
    </message>
    <message>
        <source>another vehicle (%1)</source>
        <translation>een ander voertuig (%1)</translation>
    </message>
    <message>
        <source>no date</source>
        <translation>geen datum</translation>
    </message>
    <message>
        <source>date &quot;%1&quot; is not a date</source>
        <translation>datum &quot;%1&quot; is geen datum</translation>
    </message>
    <message>
        <source>a fill-up of another tank, whose energy the file does not name: kept as a cost</source>
        <translation>een tankbeurt van een andere tank, waarvan het bestand de energie niet noemt: bewaard als kosten</translation>
    </message>
    <message>
        <source>The file holds fill-ups of %1, which this vehicle does not run on: they are kept as costs. Choose what the vehicle runs on with Edit... in the vehicle list and import the file again to have them as fill-ups of their own table.</source>
        <translation>Het bestand bevat tankbeurten met %1, waarop dit voertuig niet rijdt: ze worden als kosten bewaard. Kies met Bewerken... in de voertuiglijst waarop het voertuig rijdt en importeer het bestand opnieuw om ze als tankbeurten in een eigen tabel te hebben.</translation>
    </message>
    <message>
        <source>Amounts are taken as they stand: currencies are not converted.</source>
        <translation>Bedragen worden overgenomen zoals ze zijn: valuta worden niet omgerekend.</translation>
    </message>
    <message>
        <source>trip records are not imported</source>
        <translation>ritten worden niet geïmporteerd</translation>
    </message>
    <message>
        <source>section &quot;%1&quot; is not imported</source>
        <translation>sectie &quot;%1&quot; wordt niet geïmporteerd</translation>
    </message>
    <message>
        <source>income is not an expense</source>
        <translation>inkomsten zijn geen uitgaven</translation>
    </message>
    <message>
        <source>record type &quot;%1&quot; is not a fill-up or a service</source>
        <translation>recordsoort &quot;%1&quot; is geen tankbeurt of onderhoud</translation>
    </message>
    <message>
        <source>the first line is not a header: one field per line naming each column (Date, Odometer, Gallons, Price ...) must come first</source>
        <translation>de eerste regel is geen kopregel: eerst moet een regel komen die elke kolom benoemt (Date, Odometer, Gallons, Price ...)</translation>
    </message>
    <message>
        <source>its second fuel (%1 at %2) is not imported: the file does not say which fuel it is or what it cost</source>
        <translation>de tweede brandstof (%1 à %2) wordt niet geïmporteerd: het bestand zegt niet welke brandstof het is of wat die kostte</translation>
    </message>
    <message>
        <source>entity &quot;%1&quot; is not imported</source>
        <translation>entiteit &quot;%1&quot; wordt niet geïmporteerd</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is beyond 900000000000000, the largest value a table holds</source>
        <translation>%1 &quot;%2&quot; ligt boven 900000000000000, de grootste waarde die een tabel bevat</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a number</source>
        <translation>%1 &quot;%2&quot; is geen getal</translation>
    </message>
    <message>
        <source>a valuation, not an expense</source>
        <translation>een waardebepaling, geen uitgave</translation>
    </message>
    <message>
        <source>an odometer reading without a cost</source>
        <translation>een kilometerstand zonder kosten</translation>
    </message>
    <message>
        <source>record type &quot;%1&quot; is not known</source>
        <translation>recordsoort &quot;%1&quot; is onbekend</translation>
    </message>
    <message>
        <source>invalid fueling</source>
        <translation>ongeldige tankbeurt</translation>
    </message>
    <message>
        <source>no cost</source>
        <translation>geen kosten</translation>
    </message>
    <message>
        <source>no cost and no description</source>
        <translation>geen kosten en geen omschrijving</translation>
    </message>
    <message>
        <source>a new distance chain: more than a year after the fill-up before (%1)</source>
        <translation>een nieuwe afstandsketen: meer dan een jaar na de vorige tankbeurt (%1)</translation>
    </message>
    <message>
        <source>a new distance chain: %1 on %2 would be no distance driven</source>
        <translation>een nieuwe afstandsketen: %1 op %2 zou geen gereden afstand zijn</translation>
    </message>
    <message>
        <source>a new distance chain: %1 on %2 would be %3 %4</source>
        <translation>een nieuwe afstandsketen: %1 op %2 zou %3 %4 zijn</translation>
    </message>
    <message>
        <source>odometer %1 is negative</source>
        <translation>kilometerstand %1 is negatief</translation>
    </message>
    <message>
        <source>trip distance %1 is negative</source>
        <translation>ritafstand %1 is negatief</translation>
    </message>
    <message>
        <source>volume %1 is negative</source>
        <translation>volume %1 is negatief</translation>
    </message>
    <message>
        <source>the same fill-up as line %1 of the file</source>
        <translation>dezelfde tankbeurt als regel %1 van het bestand</translation>
    </message>
    <message>
        <source>odometer %1 is out of line with the fill-ups before and after it (%2 and %3), so it is set aside</source>
        <translation>kilometerstand %1 past niet bij de tankbeurten ervoor en erna (%2 en %3) en wordt daarom apart gezet</translation>
    </message>
    <message>
        <source>odometer %1 is out of line with the fill-ups after it (%2 and %3), so it is set aside</source>
        <translation>kilometerstand %1 past niet bij de tankbeurten erna (%2 en %3) en wordt daarom apart gezet</translation>
    </message>
    <message>
        <source>a cost without a volume is not a fill-up</source>
        <translation>kosten zonder volume zijn geen tankbeurt</translation>
    </message>
    <message>
        <source>no volume</source>
        <translation>geen volume</translation>
    </message>
    <message>
        <source>odometer %1 is below the previous fill-up&apos;s %2</source>
        <translation>kilometerstand %1 ligt onder de %2 van de vorige tankbeurt</translation>
    </message>
    <message>
        <source>first fill-up: distance since the one before is not known</source>
        <translation>eerste tankbeurt: de afstand sinds de vorige is niet bekend</translation>
    </message>
    <message>
        <source>the source starts a new distance chain here</source>
        <translation>de bron begint hier een nieuwe afstandsketen</translation>
    </message>
    <message>
        <source>odometer worked out from the trip distance</source>
        <translation>kilometerstand berekend uit de ritafstand</translation>
    </message>
    <message>
        <source>no odometer reading or trip distance</source>
        <translation>geen kilometerstand of ritafstand</translation>
    </message>
    <message>
        <source>partial fill-up</source>
        <translation>gedeeltelijke tankbeurt</translation>
    </message>
    <message>
        <source>missed fill-up before</source>
        <translation>gemiste tankbeurt ervoor</translation>
    </message>
    <message>
        <source>%1 x price does not give the total %2 to the cent</source>
        <translation>%1 × prijs geeft niet op de cent het totaal %2</translation>
    </message>
    <message>
        <source>a fill-up that cost nothing</source>
        <translation>een tankbeurt die niets kostte</translation>
    </message>
    <message>
        <source>no price</source>
        <translation>geen prijs</translation>
    </message>
    <message>
        <source>a reminder: %1</source>
        <translation>een herinnering: %1</translation>
    </message>
    <message>
        <source>a reminder: %1, %4</source>
        <translation>een herinnering: %1, %4</translation>
    </message>
    <message>
        <source>a reminder: %1, due at %3</source>
        <translation>een herinnering: %1, vervalt bij %3</translation>
    </message>
    <message>
        <source>a reminder: %1, due at %3, %4</source>
        <translation>een herinnering: %1, vervalt bij %3, %4</translation>
    </message>
    <message>
        <source>a reminder: %1, due %2</source>
        <translation>een herinnering: %1, vervalt op %2</translation>
    </message>
    <message>
        <source>a reminder: %1, due %2, %4</source>
        <translation>een herinnering: %1, vervalt op %2, %4</translation>
    </message>
    <message>
        <source>a reminder: %1, due %2 or at %3</source>
        <translation>een herinnering: %1, vervalt op %2 of bij %3</translation>
    </message>
    <message>
        <source>a reminder: %1, due %2 or at %3, %4</source>
        <translation>een herinnering: %1, vervalt op %2 of bij %3, %4</translation>
    </message>
    <message>
        <source>reminder date &quot;%1&quot; is not a date</source>
        <translation>herinneringsdatum &quot;%1&quot; is geen datum</translation>
    </message>
    <message>
        <source>a reminder without a date, an odometer reading or a repeat</source>
        <translation>een herinnering zonder datum, kilometerstand of herhaling</translation>
    </message>
    <message>
        <source>the reminder `%1&apos; is there already</source>
        <translation>de herinnering &quot;%1&quot; bestaat al</translation>
    </message>
    <message>
        <source>already in %1</source>
        <translation>al in %1</translation>
    </message>
    <message>
        <source>the %1 table&apos;s file could not be read (%2)</source>
        <translation>het bestand van de tabel %1 kon niet worden gelezen (%2)</translation>
    </message>
    <message>
        <source>the %1 table would have %2 rows, more than %3</source>
        <translation>de tabel %1 zou %2 rijen hebben, meer dan %3</translation>
    </message>
    <message>
        <source>Distances in %1 are converted to %2, the vehicle&apos;s unit.</source>
        <translation>Afstanden in %1 worden omgerekend naar %2, de eenheid van het voertuig.</translation>
    </message>
    <message>
        <source>Volumes in %1 are converted to %2, the vehicle&apos;s unit.</source>
        <translation>Volumes in %1 worden omgerekend naar %2, de eenheid van het voertuig.</translation>
    </message>
    <message>
        <source>Attach Imported Receipts</source>
        <translation>Geïmporteerde bonnen koppelen</translation>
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
        <translation>Fuelly (export van de app)</translation>
    </message>
    <message>
        <source>Fuelly (services export)</source>
        <translation>Fuelly (export van onderhoud)</translation>
    </message>
    <message>
        <source>Fuelly (web export)</source>
        <translation>Fuelly (webexport)</translation>
    </message>
    <message>
        <source>Other CSV file</source>
        <translation>Ander CSV-bestand</translation>
    </message>
    <message>
        <source>LubeLogger gas records</source>
        <translation>LubeLogger tankbeurten</translation>
    </message>
    <message>
        <source>LubeLogger service records</source>
        <translation>LubeLogger onderhoud</translation>
    </message>
    <message>
        <source>LubeLogger tax records</source>
        <translation>LubeLogger belastingen</translation>
    </message>
    <message>
        <source>My Cars</source>
        <translation>My Cars</translation>
    </message>
    <message>
        <source>Tukan export</source>
        <translation>Tukan-export</translation>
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
        <translation>Spritmonitor tankbeurten</translation>
    </message>
    <message>
        <source>Spritmonitor costs</source>
        <translation>Spritmonitor kosten</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>About Tukan</source>
        <translation>Over Tukan</translation>
    </message>
    <message>
        <source>Tukan</source>
        <translation>Tukan</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Versie 1.0</translation>
    </message>
    <message>
        <source>Tukan keyboard filter error: </source>
        <translation>Tukan-fout in het toetsenbordfilter: </translation>
    </message>
    <message>
        <source>Error filling table: </source>
        <translation>Fout bij het vullen van de tabel: </translation>
    </message>
    <message>
        <source>).  Press `Yes&apos; to continue, or `No&apos; to terminate Tukan.</source>
        <translation>).  Druk op `Ja&apos; om door te gaan of op `Nee&apos; om Tukan te beëindigen.</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Typen</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Rij %1</translation>
    </message>
    <message>
        <source>Row %1, %2</source>
        <translation>Rij %1, %2</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; has no cell to go to</source>
        <translation>%1: &quot;%2&quot; heeft geen cel om naartoe te gaan</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; - %3</source>
        <translation>%1: &quot;%2&quot; - %3</translation>
    </message>
    <message>
        <source>These cells were not pasted and keep what they held:</source>
        <translation>Deze cellen zijn niet geplakt en houden hun inhoud:</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Opnieuw &amp;doen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>K&amp;nippen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Plakken</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Verwijderen</translation>
    </message>
    <message>
        <source>Error copying cells: </source>
        <translation>Fout bij het kopiëren van cellen: </translation>
    </message>
    <message>
        <source>Error clearing cells: </source>
        <translation>Fout bij het leegmaken van cellen: </translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Error pasting cells: </source>
        <translation>Fout bij het plakken van cellen: </translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>Error while preparing to sort table: </source>
        <translation>Fout bij het voorbereiden van het sorteren: </translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sorteren</translation>
    </message>
    <message>
        <source>Gasoline For %1</source>
        <translation>Tanken voor %1</translation>
    </message>
    <message>
        <source>Maintenance For %1</source>
        <translation>Onderhoud voor %1</translation>
    </message>
    <message>
        <source>Insurance Expenses For %1</source>
        <translation>Verzekeringskosten voor %1</translation>
    </message>
    <message>
        <source>DMV Expenses For %1</source>
        <translation>Belastingkosten voor %1</translation>
    </message>
    <message>
        <source>Purchase Expenses For  %1</source>
        <translation>Aankoopkosten voor  %1</translation>
    </message>
    <message>
        <source>Other Expenses For %1</source>
        <translation>Overige kosten voor %1</translation>
    </message>
    <message>
        <source>Error setting gasoline table: </source>
        <translation>Fout bij het instellen van de tanktabel: </translation>
    </message>
    <message>
        <source>Error setting Maintenance table: </source>
        <translation>Fout bij het instellen van de onderhoudstabel: </translation>
    </message>
    <message>
        <source>Error setting Insurance table: </source>
        <translation>Fout bij het instellen van de verzekeringstabel: </translation>
    </message>
    <message>
        <source>Error setting DMV table: </source>
        <translation>Fout bij het instellen van de belastingtabel: </translation>
    </message>
    <message>
        <source>Error setting purchase table: </source>
        <translation>Fout bij het instellen van de aankooptabel: </translation>
    </message>
    <message>
        <source>Error setting `Other Expenses&apos; table: </source>
        <translation>Fout bij het instellen van de tabel `Overige kosten&apos;: </translation>
    </message>
    <message>
        <source>%1 is before %2&apos;s start date %3</source>
        <translation>%1 ligt vóór de begindatum %3 van %2</translation>
    </message>
    <message>
        <source>Type the date as %1.</source>
        <translation>Typ de datum als %1.</translation>
    </message>
    <message>
        <source>Error: Invalid number format</source>
        <translation>Fout: ongeldige getalnotatie</translation>
    </message>
    <message>
        <source>Error testing format of input: </source>
        <translation>Fout bij het controleren van de invoernotatie: </translation>
    </message>
    <message>
        <source>Error with internal data storage: </source>
        <translation>Fout in de interne gegevensopslag: </translation>
    </message>
    <message>
        <source>). Press `Yes&apos; to continue, or `No&apos; to terminate Tukan.</source>
        <translation>). Druk op `Ja&apos; om door te gaan of op `Nee&apos; om Tukan te beëindigen.</translation>
    </message>
    <message>
        <source>Error loading Choose Vehicle form: </source>
        <translation>Fout bij het laden van het formulier Voertuig kiezen: </translation>
    </message>
    <message>
        <source>Error adding new vehicle: </source>
        <translation>Fout bij het toevoegen van het nieuwe voertuig: </translation>
    </message>
    <message>
        <source>Error with setup form: </source>
        <translation>Fout in het instellingenformulier: </translation>
    </message>
    <message>
        <source>Error while saving data: </source>
        <translation>Fout bij het opslaan van de gegevens: </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n row of %1&apos;s gasoline table at %2</source>
        <comment>Saved %n rows of %1&apos;s gasoline table at %2</comment>
        <translation>
            <numerusform>%n rij van de tanktabel van %1 opgeslagen om %2</numerusform>
            <numerusform>%n rijen van de tanktabel van %1 opgeslagen om %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n row of %1&apos;s maintenance table at %2</source>
        <comment>Saved %n rows of %1&apos;s maintenance table at %2</comment>
        <translation>
            <numerusform>%n rij van de onderhoudstabel van %1 opgeslagen om %2</numerusform>
            <numerusform>%n rijen van de onderhoudstabel van %1 opgeslagen om %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n row of %1&apos;s insurance table at %2</source>
        <comment>Saved %n rows of %1&apos;s insurance table at %2</comment>
        <translation>
            <numerusform>%n rij van de verzekeringstabel van %1 opgeslagen om %2</numerusform>
            <numerusform>%n rijen van de verzekeringstabel van %1 opgeslagen om %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n row of %1&apos;s DMV table at %2</source>
        <comment>Saved %n rows of %1&apos;s DMV table at %2</comment>
        <translation>
            <numerusform>%n rij van de belastingtabel van %1 opgeslagen om %2</numerusform>
            <numerusform>%n rijen van de belastingtabel van %1 opgeslagen om %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n row of %1&apos;s purchase table at %2</source>
        <comment>Saved %n rows of %1&apos;s purchase table at %2</comment>
        <translation>
            <numerusform>%n rij van de aankooptabel van %1 opgeslagen om %2</numerusform>
            <numerusform>%n rijen van de aankooptabel van %1 opgeslagen om %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n row of %1&apos;s other expenses table at %2</source>
        <comment>Saved %n rows of %1&apos;s other expenses table at %2</comment>
        <translation>
            <numerusform>%n rij van de tabel overige kosten van %1 opgeslagen om %2</numerusform>
            <numerusform>%n rijen van de tabel overige kosten van %1 opgeslagen om %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n row of %1&apos;s  table at %2</source>
        <comment>Saved %n rows of %1&apos;s  table at %2</comment>
        <translation>
            <numerusform>%n rij van de tabel van %1 opgeslagen om %2</numerusform>
            <numerusform>%n rijen van de tabel van %1 opgeslagen om %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Tukan on-screen button error: </source>
        <translation>Tukan-fout van een knop: </translation>
    </message>
    <message>
        <source>Error deleting row: </source>
        <translation>Fout bij het verwijderen van de rij: </translation>
    </message>
    <message>
        <source>Delete the highlighted row?</source>
        <translation>De gemarkeerde rij verwijderen?</translation>
    </message>
    <message>
        <source>Tukan Warning</source>
        <translation>Tukan Waarschuwing</translation>
    </message>
    <message>
        <source>Delete Row</source>
        <translation>Rij verwijderen</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Tanken</translation>
    </message>
    <message>
        <source>Maint.</source>
        <translation>Onderh.</translation>
    </message>
    <message>
        <source>Insur.</source>
        <translation>Verzek.</translation>
    </message>
    <message>
        <source>DMV</source>
        <translation>belasting</translation>
    </message>
    <message>
        <source>Purchase</source>
        <translation>Aankoop</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Overig</translation>
    </message>
    <message>
        <source>Select Vehicle</source>
        <translation>Voertuig kiezen</translation>
    </message>
    <message>
        <source>Save Data</source>
        <translation>Gegevens opslaan</translation>
    </message>
    <message>
        <source>Recalculate</source>
        <translation>Herberekenen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Vehicle...</source>
        <translation>&amp;Voertuig...</translation>
    </message>
    <message>
        <source>Save &amp;Data</source>
        <translation>Gegevens &amp;opslaan</translation>
    </message>
    <message>
        <source>&amp;Setup...</source>
        <translation>&amp;Instellingen...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Afdrukken...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Table</source>
        <translation>&amp;Tabel</translation>
    </message>
    <message>
        <source>&amp;Gasoline</source>
        <translation>&amp;Tanken</translation>
    </message>
    <message>
        <source>&amp;Maintenance</source>
        <translation>&amp;Onderhoud</translation>
    </message>
    <message>
        <source>&amp;Insurance</source>
        <translation>&amp;Verzekering</translation>
    </message>
    <message>
        <source>&amp;DMV</source>
        <translation>&amp;Belasting</translation>
    </message>
    <message>
        <source>&amp;Purchase</source>
        <translation>&amp;Aankoop</translation>
    </message>
    <message>
        <source>&amp;Other Expenses</source>
        <translation>Overi&amp;ge kosten</translation>
    </message>
    <message>
        <source>&amp;Analyze</source>
        <translation>A&amp;nalyseren</translation>
    </message>
    <message>
        <source>&amp;Sort Table...</source>
        <translation>Tabel &amp;sorteren...</translation>
    </message>
    <message>
        <source>S&amp;tatistics...</source>
        <translation>S&amp;tatistieken...</translation>
    </message>
    <message>
        <source>&amp;Graphs...</source>
        <translation>&amp;Grafieken...</translation>
    </message>
    <message>
        <source>&amp;Reminders...</source>
        <translation>&amp;Herinneringen...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Tukan Help</source>
        <translation>&amp;Tukan Help</translation>
    </message>
    <message>
        <source>&amp;About ...</source>
        <translation>&amp;Over...</translation>
    </message>
    <message>
        <source>Error setting window: </source>
        <translation>Fout bij het instellen van het venster: </translation>
    </message>
    <message>
        <source>Table Filler</source>
        <translation>Tabelvuller</translation>
    </message>
    <message>
        <source>Tukan: %1</source>
        <translation>Tukan: %1</translation>
    </message>
    <message>
        <source>Select Mode</source>
        <translation>Tabel kiezen</translation>
    </message>
    <message>
        <source>Error setting column widths: </source>
        <translation>Fout bij het instellen van de kolombreedtes: </translation>
    </message>
    <message>
        <source>Error saving column widths to array: </source>
        <translation>Fout bij het bewaren van de kolombreedtes: </translation>
    </message>
    <message>
        <source>Error resizing Tukan: </source>
        <translation>Fout bij het vergroten of verkleinen van Tukan: </translation>
    </message>
    <message>
        <source>Error adjusting columns: </source>
        <translation>Fout bij het aanpassen van de kolommen: </translation>
    </message>
    <message>
        <source>Error adjusting column widths: </source>
        <translation>Fout bij het aanpassen van de kolombreedtes: </translation>
    </message>
    <message>
        <source>Welcome to Tukan, the logbook of what your vehicles cost to run.</source>
        <translation>Welkom bij Tukan, het logboek van wat uw voertuigen kosten.</translation>
    </message>
    <message>
        <source>Add your first vehicle</source>
        <translation>Uw eerste voertuig toevoegen</translation>
    </message>
    <message>
        <source>Kept your costs in another logbook app? Add the vehicle first, then File → Import History... brings that history in.</source>
        <translation>Hield u uw kosten bij in een andere app? Voeg eerst het voertuig toe, dan haalt Bestand → Geschiedenis importeren... die geschiedenis binnen.</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;getting-started&quot;&gt;Read the first steps in the manual&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;getting-started&quot;&gt;De eerste stappen in de handleiding lezen&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Diesel</source>
        <translation>Diesel</translation>
    </message>
    <message>
        <source>Electric</source>
        <translation>Elektrisch</translation>
    </message>
    <message>
        <source>P&amp;artial Fill-Up</source>
        <translation>&amp;Gedeeltelijke tankbeurt</translation>
    </message>
    <message>
        <source>&amp;Missed Fill-Up Before</source>
        <translation>&amp;Gemiste tankbeurt ervoor</translation>
    </message>
    <message>
        <source>Error marking the fill-up: </source>
        <translation>Fout bij het markeren van de tankbeurt: </translation>
    </message>
    <message>
        <source>Put the cursor on a fill-up to mark it.</source>
        <translation>Zet de cursor op een tankbeurt om die te markeren.</translation>
    </message>
    <message>
        <source>Row %1 is marked as a partial fill-up.</source>
        <translation>Rij %1 is gemarkeerd als gedeeltelijke tankbeurt.</translation>
    </message>
    <message>
        <source>Row %1 is no longer marked as a partial fill-up.</source>
        <translation>Rij %1 is niet meer gemarkeerd als gedeeltelijke tankbeurt.</translation>
    </message>
    <message>
        <source>Row %1 is marked: a fill-up before it was missed.</source>
        <translation>Rij %1 is gemarkeerd: een tankbeurt ervoor is gemist.</translation>
    </message>
    <message>
        <source>Row %1 is no longer marked as following a missed fill-up.</source>
        <translation>Rij %1 is niet meer gemarkeerd als volgend op een gemiste tankbeurt.</translation>
    </message>
    <message>
        <source>partial</source>
        <translation>gedeeltelijk</translation>
    </message>
    <message>
        <source>missed before</source>
        <translation>ervoor gemist</translation>
    </message>
    <message>
        <source>A partial fill-up: no economy of its own; its fuel counts toward the next full fill-up.</source>
        <translation>Een gedeeltelijke tankbeurt: geen eigen verbruik; de brandstof telt mee voor de volgende volle tank.</translation>
    </message>
    <message>
        <source>A fill-up before this one was not logged: this fill-up shows no economy.</source>
        <translation>Een tankbeurt hiervoor is niet genoteerd: deze tankbeurt toont geen verbruik.</translation>
    </message>
    <message>
        <source>No economy: a fill-up was not logged before the partial fill-ups ahead of this one.</source>
        <translation>Geen verbruik: een tankbeurt is niet genoteerd vóór de gedeeltelijke tankbeurten die hieraan voorafgaan.</translation>
    </message>
    <message numerus="yes">
        <source>Economy since the last full fill-up, with the fuel of %n partial fill-up.</source>
        <comment>Economy since the last full fill-up, with the fuel of %n partial fill-ups.</comment>
        <translation>
            <numerusform>Verbruik sinds de laatste volle tank, met de brandstof van %n gedeeltelijke tankbeurt.</numerusform>
            <numerusform>Verbruik sinds de laatste volle tank, met de brandstof van %n gedeeltelijke tankbeurten.</numerusform>
        </translation>
    </message>
    <message>
        <source>%2 For %1</source>
        <translation>%2 voor %1</translation>
    </message>
    <message>
        <source>Error setting second energy table: </source>
        <translation>Fout bij het instellen van de tabel van de tweede energie: </translation>
    </message>
    <message>
        <source>%1 %2 is below %3 %4</source>
        <translation>%1 %2 ligt onder %3 %4</translation>
    </message>
    <message numerus="yes">
        <source>Saved %n row of %1&apos;s %3 table at %2</source>
        <comment>Saved %n rows of %1&apos;s %3 table at %2</comment>
        <translation>
            <numerusform>%n rij van de tabel %3 van %1 opgeslagen om %2</numerusform>
            <numerusform>%n rijen van de tabel %3 van %1 opgeslagen om %2</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Compare Vehicles...</source>
        <translation>Voertuigen &amp;vergelijken...</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>Error accessing file `%1&apos;: %2 (Error #%3)</source>
        <translation>Fout bij toegang tot het bestand `%1&apos;: %2 (Fout #%3)</translation>
    </message>
    <message>
        <source>Tukan Error</source>
        <translation>Tukan Fout</translation>
    </message>
    <message>
        <source>Can&apos;t find Tukan&apos;s help file &quot;TUKAN1.HLP&quot;.  Please be sure that it exists in the same directory as the other Tukan files.</source>
        <translation>Het helpbestand van Tukan &quot;TUKAN1.HLP&quot; is niet gevonden.  Controleer of het in dezelfde map staat als de andere bestanden van Tukan.</translation>
    </message>
    <message>
        <source>Can&apos;t seem to be able to open the Help file by this method.  Please press F1 instead.  (Error #%1%2)</source>
        <translation>Het helpbestand lijkt op deze manier niet te openen.  Druk in plaats daarvan op F1.  (Fout #%1%2)</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Error: Tukan&apos;s graphing program, tukang1, is not installed.  Tukan looked for it where its package installs it, %2.  Install Tukan&apos;s package again (sudo apt install ./tukan_*_amd64.deb), or, in a build from Tukan&apos;s sources, build everything (scripts/build.sh) so that tukang1 lies beside tukan.</source>
        <translation>Fout: het grafiekprogramma van Tukan, tukang1, is niet geïnstalleerd.  Tukan zocht het waar zijn pakket het installeert, %2.  Installeer het pakket van Tukan opnieuw (sudo apt install ./tukan_*_amd64.deb) of bouw, bij een build uit de broncode van Tukan, alles (scripts/build.sh) zodat tukang1 naast tukan staat.</translation>
    </message>
    <message>
        <source>Error: Tukan&apos;s graphing program, tukang1, is not installed.  Tukan looked for it in its own folder, %1, and where its package installs it, %2.  Install Tukan&apos;s package again (sudo apt install ./tukan_*_amd64.deb), or, in a build from Tukan&apos;s sources, build everything (scripts/build.sh) so that tukang1 lies beside tukan.</source>
        <translation>Fout: het grafiekprogramma van Tukan, tukang1, is niet geïnstalleerd.  Tukan zocht het in zijn eigen map, %1, en waar zijn pakket het installeert, %2.  Installeer het pakket van Tukan opnieuw (sudo apt install ./tukan_*_amd64.deb) of bouw, bij een build uit de broncode van Tukan, alles (scripts/build.sh) zodat tukang1 naast tukan staat.</translation>
    </message>
    <message>
        <source>  The %1 in the data folder, %2, was not started: Tukan never runs a program from the data folder, which a sync tool or another computer may have put there.</source>
        <translation>  %1 in de gegevensmap, %2, is niet gestart: Tukan start nooit een programma uit de gegevensmap, waar een synchronisatieprogramma of een andere computer het neergezet kan hebben.</translation>
    </message>
    <message>
        <source>Tukan Error</source>
        <translation>Tukan Fout</translation>
    </message>
    <message>
        <source>Error loading graphing module, `TUKANG1.EXE&apos;: %1</source>
        <translation>Fout bij het laden van de grafiekmodule `TUKANG1.EXE&apos;: %1</translation>
    </message>
    <message>
        <source>Maintenance Data For: %1</source>
        <translation>Onderhoudsgegevens voor: %1</translation>
    </message>
    <message>
        <source>Insurance Expenses For: %1</source>
        <translation>Verzekeringskosten voor: %1</translation>
    </message>
    <message>
        <source>DMV Expenses For: %1</source>
        <translation>Belastingkosten voor: %1</translation>
    </message>
    <message>
        <source>Purchase Expenses For: %1</source>
        <translation>Aankoopkosten voor: %1</translation>
    </message>
    <message>
        <source>`Other&apos; Expenses For: %1</source>
        <translation>`Overige&apos; kosten voor: %1</translation>
    </message>
    <message>
        <source>Printer cancellation or error.  Cancelling print request...</source>
        <translation>Printer geannuleerd of fout.  Afdrukopdracht wordt geannuleerd...</translation>
    </message>
    <message>
        <source>).  Cancelling print request.</source>
        <translation>).  Afdrukopdracht wordt geannuleerd.</translation>
    </message>
    <message>
        <source>Selected font, %1,is invalid for the selected printer.  Will attempt to use `Roman&apos; font...</source>
        <translation>Het gekozen lettertype %1 is ongeldig voor de gekozen printer.  Er wordt geprobeerd het lettertype `Roman&apos; te gebruiken...</translation>
    </message>
    <message>
        <source>Tukan Printing Error</source>
        <translation>Tukan Afdrukfout</translation>
    </message>
    <message>
        <source>`Roman&apos; font is invalid for selected printer.  Will use printer&apos;s default font.</source>
        <translation>Het lettertype `Roman&apos; is ongeldig voor de gekozen printer.  Het standaardlettertype van de printer wordt gebruikt.</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 van %2</translation>
    </message>
    <message>
        <source>[Gasoline] Data For: %1</source>
        <translation>[Gasoline]gegevens voor: %1</translation>
    </message>
    <message>
        <source>Error while printing: </source>
        <translation>Fout bij het afdrukken: </translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>Restore Unsaved Changes</source>
        <translation>Niet-opgeslagen wijzigingen herstellen</translation>
    </message>
    <message>
        <source>%1 should hold the unsaved changes of an earlier Tukan, but it cannot be read as such. It stays in the data folder as it is.</source>
        <translation>%1 zou de niet-opgeslagen wijzigingen van een eerdere Tukan moeten bevatten, maar kan niet als zodanig worden gelezen. Het blijft zoals het is in de gegevensmap.</translation>
    </message>
    <message>
        <source>Tukan</source>
        <translation>Tukan</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerpen</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>The unsaved changes to %1 are back in the table; Save Data keeps them.</source>
        <translation>De niet-opgeslagen wijzigingen aan %1 staan weer in de tabel; Gegevens opslaan bewaart ze.</translation>
    </message>
    <message>
        <source>Error restoring unsaved changes: </source>
        <translation>Fout bij het herstellen van niet-opgeslagen wijzigingen: </translation>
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
            <numerusform>%1 mijl</numerusform>
            <numerusform>%1 mijl</numerusform>
        </translation>
    </message>
    <message>
        <source>no mileage yet</source>
        <translation>nog geen kilometerstand</translation>
    </message>
    <message>
        <source>done %1</source>
        <translation>gedaan %1</translation>
    </message>
    <message>
        <source>not scheduled</source>
        <translation>niet gepland</translation>
    </message>
    <message>
        <source>due now</source>
        <translation>nu aan de beurt</translation>
    </message>
    <message>
        <source>overdue by %1 / %2</source>
        <translation>te laat met %1 / %2</translation>
    </message>
    <message>
        <source>overdue by %1</source>
        <translation>te laat met %1</translation>
    </message>
    <message>
        <source>due today</source>
        <translation>vandaag aan de beurt</translation>
    </message>
    <message>
        <source>due in %1 / %2</source>
        <translation>aan de beurt over %1 / %2</translation>
    </message>
    <message>
        <source>due in %1</source>
        <translation>aan de beurt over %1</translation>
    </message>
    <message>
        <source>in %1 / %2</source>
        <translation>over %1 / %2</translation>
    </message>
    <message>
        <source>in %1</source>
        <translation>over %1</translation>
    </message>
    <message numerus="yes">
        <source>%n month</source>
        <comment>%n months</comment>
        <translation>
            <numerusform>%n maand</numerusform>
            <numerusform>%n maanden</numerusform>
        </translation>
    </message>
    <message>
        <source>every %1 or %2</source>
        <translation>elke %1 of %2</translation>
    </message>
    <message>
        <source>every %1</source>
        <translation>elke %1</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Tonen</translation>
    </message>
    <message>
        <source>Close the reminder line</source>
        <translation>De herinneringsregel sluiten</translation>
    </message>
    <message>
        <source>%1 — Show</source>
        <translation>%1 — Tonen</translation>
    </message>
    <message>
        <source>Tukan Reminder</source>
        <translation>Tukan Herinnering</translation>
    </message>
    <message>
        <source>What is due:</source>
        <translation>Wat moet er gebeuren:</translation>
    </message>
    <message>
        <source>What is due</source>
        <translation>Wat moet er gebeuren</translation>
    </message>
    <message>
        <source>Its table:</source>
        <translation>De tabel:</translation>
    </message>
    <message>
        <source>Its table</source>
        <translation>De tabel</translation>
    </message>
    <message>
        <source>Due date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Due date</source>
        <translation>Vervaldatum</translation>
    </message>
    <message>
        <source>or at mileage:</source>
        <translation>of bij stand:</translation>
    </message>
    <message>
        <source>Due mileage</source>
        <translation>Stand waarop het moet</translation>
    </message>
    <message>
        <source>Repeats every (months):</source>
        <translation>Herhaalt elke (maanden):</translation>
    </message>
    <message>
        <source>Repeat every months</source>
        <translation>Herhalen elke maanden</translation>
    </message>
    <message>
        <source>or (%1):</source>
        <translation>of (%1):</translation>
    </message>
    <message>
        <source>Repeat every %1</source>
        <translation>Herhalen elke %1</translation>
    </message>
    <message>
        <source>Fixed schedule: the next due counts from the last due, not from when it was done</source>
        <translation>Vast schema: de volgende keer telt vanaf de vorige vervaldatum, niet vanaf wanneer het gedaan is</translation>
    </message>
    <message>
        <source>Due soon within (days):</source>
        <translation>Binnenkort binnen (dagen):</translation>
    </message>
    <message>
        <source>Due soon within days</source>
        <translation>Binnenkort binnen dagen</translation>
    </message>
    <message>
        <source>Due soon within %1</source>
        <translation>Binnenkort binnen %1</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Tukan</source>
        <translation>Tukan</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>nog geen</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Herinnering</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Vervaldatum</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Resterend</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Herhaling</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabel</translation>
    </message>
    <message>
        <source>Tukan Warning</source>
        <translation>Tukan Waarschuwing</translation>
    </message>
    <message>
        <source>Type what is due, as: Oil change</source>
        <translation>Typ wat er moet gebeuren, bijvoorbeeld: Olie verversen</translation>
    </message>
    <message>
        <source>Type the due date as %1, as %2, or leave it empty.</source>
        <translation>Typ de vervaldatum als %1, bijvoorbeeld %2, of laat haar leeg.</translation>
    </message>
    <message>
        <source>Type the due mileage as a number of %1, as 25000, or leave it empty.</source>
        <translation>Typ de stand als een aantal %1, bijvoorbeeld 25000, of laat hem leeg.</translation>
    </message>
    <message>
        <source>Type how many months apart as a whole number from 0 to 1200, as 6, or leave it empty.</source>
        <translation>Typ hoeveel maanden ertussen zit als heel getal van 0 tot 1200, bijvoorbeeld 6, of laat het leeg.</translation>
    </message>
    <message>
        <source>Type how many %1 apart as a number, as 5000, or leave it empty.</source>
        <translation>Typ hoeveel %1 ertussen zit als getal, bijvoorbeeld 5000, of laat het leeg.</translation>
    </message>
    <message>
        <source>Type the days of the due-soon window as a whole number from 0 to 3660, as 30, or leave it empty for the setup&apos;s %1.</source>
        <translation>Typ de dagen van de binnenkort-periode als heel getal van 0 tot 3660, bijvoorbeeld 30, of laat het leeg voor de %1 van de instellingen.</translation>
    </message>
    <message>
        <source>Type the %1 of the due-soon window as a number, as 500, or leave it empty for the setup&apos;s %2.</source>
        <translation>Typ de %1 van de binnenkort-periode als getal, bijvoorbeeld 500, of laat het leeg voor de %2 van de instellingen.</translation>
    </message>
    <message>
        <source>Give a due date, a due mileage or how often it repeats, so that the reminder knows when it is due.</source>
        <translation>Geef een vervaldatum, een stand of hoe vaak het herhaalt, zodat de herinnering weet wanneer het moet.</translation>
    </message>
    <message>
        <source>Type the days of the due-soon window as a whole number from 0 to 3660, as 30.</source>
        <translation>Typ de dagen van de binnenkort-periode als heel getal van 0 tot 3660, bijvoorbeeld 30.</translation>
    </message>
    <message>
        <source>Type the miles of the due-soon window as a number, as 500.</source>
        <translation>Typ de mijlen van de binnenkort-periode als getal, bijvoorbeeld 500.</translation>
    </message>
    <message>
        <source>Error saving reminder defaults to disk: </source>
        <translation>Fout bij het opslaan van de standaardwaarden van herinneringen: </translation>
    </message>
    <message>
        <source>%1 could not be read whole</source>
        <translation>%1 kon niet helemaal worden gelezen</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>(reminders damaged)</source>
        <translation>(herinneringen beschadigd)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>beschadigd</translation>
    </message>
    <message>
        <source>%1 in record %2</source>
        <translation>%1 in record %2</translation>
    </message>
    <message>
        <source>%1 could not be read whole (%2): the reminders before the fault are shown, and a change keeps the old file as a backup.</source>
        <translation>%1 kon niet helemaal worden gelezen (%2): de herinneringen vóór de fout worden getoond, en een wijziging bewaart het oude bestand als reservekopie.</translation>
    </message>
    <message>
        <source>Error saving reminders to disk: </source>
        <translation>Fout bij het opslaan van de herinneringen: </translation>
    </message>
    <message>
        <source>%1 had not loaded whole, so its old content was kept as %2.</source>
        <translation>%1 was niet helemaal geladen, daarom is de oude inhoud bewaard als %2.</translation>
    </message>
    <message>
        <source>Error removing the vehicle&apos;s reminders: </source>
        <translation>Fout bij het verwijderen van de herinneringen van het voertuig: </translation>
    </message>
    <message>
        <source>Error with reminders form: </source>
        <translation>Fout in het herinneringsformulier: </translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Herinneringen</translation>
    </message>
    <message>
        <source>Current mileage: %1, on %2</source>
        <translation>Huidige stand: %1, op %2</translation>
    </message>
    <message>
        <source>Tukan Reminders</source>
        <translation>Tukan Herinneringen</translation>
    </message>
    <message>
        <source>Current mileage:</source>
        <translation>Huidige stand:</translation>
    </message>
    <message>
        <source>Current mileage</source>
        <translation>Huidige stand</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Toevoegen...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Bewerken...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Done...</source>
        <translation>Gedaan...</translation>
    </message>
    <message>
        <source>Error preparing the reminder&apos;s row: </source>
        <translation>Fout bij het voorbereiden van de rij van de herinnering: </translation>
    </message>
    <message>
        <source>The table has no free row for `%1&apos;.</source>
        <translation>De tabel heeft geen vrije rij voor `%1&apos;.</translation>
    </message>
    <message>
        <source>Error marking a reminder done: </source>
        <translation>Fout bij het afvinken van een herinnering: </translation>
    </message>
    <message>
        <source>Mark the reminder `%1&apos; done on %2 at %3 %4?</source>
        <translation>De herinnering `%1&apos; als gedaan markeren op %2 bij %3 %4?</translation>
    </message>
    <message>
        <source>Mark the reminder `%1&apos; done on %2?</source>
        <translation>De herinnering `%1&apos; als gedaan markeren op %2?</translation>
    </message>
    <message numerus="yes">
        <source>%n day</source>
        <comment>%n days</comment>
        <translation>
            <numerusform>%n dag</numerusform>
            <numerusform>%n dagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n week</source>
        <comment>%n weeks</comment>
        <translation>
            <numerusform>%n week</numerusform>
            <numerusform>%n weken</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n year</source>
        <comment>%n years</comment>
        <translation>
            <numerusform>%n jaar</numerusform>
            <numerusform>%n jaar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 %2 (and %n more)</source>
        <comment>%1 %2 (and %n more)</comment>
        <translation>
            <numerusform>%1 %2 (en nog %n)</numerusform>
            <numerusform>%1 %2 (en nog %n)</numerusform>
        </translation>
    </message>
    <message>
        <source>Due [Mileage]</source>
        <translation>[Mileage] waarop het moet</translation>
    </message>
    <message>
        <source>Remove the reminder `%1&apos;?</source>
        <translation>De herinnering &quot;%1&quot; verwijderen?</translation>
    </message>
</context>
<context>
    <name>Setup</name>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Language of the interface</source>
        <translation>Taal van de interface</translation>
    </message>
    <message>
        <source>As the desktop</source>
        <translation>Zoals de desktop</translation>
    </message>
    <message>
        <source>Change Font...</source>
        <translation>Lettertype wijzigen...</translation>
    </message>
    <message>
        <source>Current Font Name:</source>
        <translation>Huidig lettertype:</translation>
    </message>
    <message>
        <source>Current Font Size:</source>
        <translation>Huidige grootte:</translation>
    </message>
    <message>
        <source>Tukan Advanced Setup</source>
        <translation>Tukan Geavanceerde instellingen</translation>
    </message>
    <message>
        <source>Error loading Advanced Setup form: </source>
        <translation>Fout bij het laden van het formulier Geavanceerde instellingen: </translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Opmerking</translation>
    </message>
    <message>
        <source>These settings have been called &quot;Advanced&quot;, because careless settings can cause problems with Tukan.  Press &quot;F1&quot; for help and information.</source>
        <translation>Deze instellingen heten &quot;geavanceerd&quot; omdat onvoorzichtige instellingen Tukan problemen kunnen geven.  Druk op &quot;F1&quot; voor hulp en informatie.</translation>
    </message>
    <message>
        <source>Printer Font</source>
        <translation>Printerlettertype</translation>
    </message>
    <message>
        <source>Current printer font name</source>
        <translation>Huidig printerlettertype</translation>
    </message>
    <message>
        <source>Current printer font size</source>
        <translation>Huidige grootte van het printerlettertype</translation>
    </message>
    <message>
        <source>On-Screen Table Font</source>
        <translation>Lettertype van de tabel op het scherm</translation>
    </message>
    <message>
        <source>Current table font name</source>
        <translation>Huidig lettertype van de tabel</translation>
    </message>
    <message>
        <source>Current table font size</source>
        <translation>Huidige grootte van het tabellettertype</translation>
    </message>
    <message>
        <source> Maximum Number of Rows in Tables</source>
        <translation> Maximaal aantal rijen in tabellen</translation>
    </message>
    <message>
        <source>Current Number of Rows:</source>
        <translation>Huidig aantal rijen:</translation>
    </message>
    <message>
        <source>Current number of rows</source>
        <translation>Huidig aantal rijen</translation>
    </message>
    <message>
        <source>New Number of Rows:</source>
        <translation>Nieuw aantal rijen:</translation>
    </message>
    <message>
        <source>New number of rows</source>
        <translation>Nieuw aantal rijen</translation>
    </message>
    <message>
        <source>Error filtering new rows entry: </source>
        <translation>Fout bij het filteren van het nieuwe aantal rijen: </translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Instellen</translation>
    </message>
    <message>
        <source>Restore &quot;Factory&quot; Defaults</source>
        <translation>&quot;Fabrieks&quot;instellingen herstellen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Error setting table font: </source>
        <translation>Fout bij het instellen van het tabellettertype: </translation>
    </message>
    <message>
        <source>Error setting printer font: </source>
        <translation>Fout bij het instellen van het printerlettertype: </translation>
    </message>
    <message>
        <source>Type the number of rows in digits, for example 500</source>
        <translation>Typ het aantal rijen in cijfers, bijvoorbeeld 500</translation>
    </message>
    <message>
        <source>The minimum number of rows is 6</source>
        <translation>Het minimale aantal rijen is 6</translation>
    </message>
    <message>
        <source>The maximum number of rows is 2000</source>
        <translation>Het maximale aantal rijen is 2000</translation>
    </message>
    <message>
        <source>Error setting new rows: </source>
        <translation>Fout bij het instellen van het nieuwe aantal rijen: </translation>
    </message>
    <message>
        <source>Error saving advanced setup settings to disk: </source>
        <translation>Fout bij het opslaan van de geavanceerde instellingen: </translation>
    </message>
    <message>
        <source>Error loading default setup data: </source>
        <translation>Fout bij het laden van de instellingsgegevens: </translation>
    </message>
    <message>
        <source>Error loading advanced setup data: </source>
        <translation>Fout bij het laden van de geavanceerde instellingen: </translation>
    </message>
    <message>
        <source>Error loading column widths: </source>
        <translation>Fout bij het laden van de kolombreedtes: </translation>
    </message>
    <message>
        <source>).  Will use default settings instead.</source>
        <translation>).  De standaardinstellingen worden gebruikt.</translation>
    </message>
    <message>
        <source>Tukan Setup</source>
        <translation>Tukan Instellingen</translation>
    </message>
    <message>
        <source>Error loading Setup form: </source>
        <translation>Fout bij het laden van het instellingenformulier: </translation>
    </message>
    <message>
        <source>Default Vehicle</source>
        <translation>Standaardvoertuig</translation>
    </message>
    <message>
        <source>Last &quot;Save Data&quot;</source>
        <translation>Laatste &quot;Gegevens opslaan&quot;</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Default Mode</source>
        <translation>Standaardtabel</translation>
    </message>
    <message>
        <source>Gasoline</source>
        <translation>Benzine</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Onderhoud</translation>
    </message>
    <message>
        <source>Insurance</source>
        <translation>Verzekering</translation>
    </message>
    <message>
        <source>DMV</source>
        <translation>belasting</translation>
    </message>
    <message>
        <source>Purchase</source>
        <translation>Aankoop</translation>
    </message>
    <message>
        <source>&quot;Other&quot; Expenses</source>
        <translation>&quot;Overige&quot; kosten</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Herinneringen</translation>
    </message>
    <message>
        <source>Due soon within</source>
        <translation>Binnenkort binnen</translation>
    </message>
    <message>
        <source>Reminders due soon within days</source>
        <translation>Herinneringen binnenkort binnen dagen</translation>
    </message>
    <message>
        <source>days or</source>
        <translation>dagen of</translation>
    </message>
    <message>
        <source>Color...</source>
        <translation>Kleur...</translation>
    </message>
    <message>
        <source>Advanced Settings...</source>
        <translation>Geavanceerde instellingen...</translation>
    </message>
    <message>
        <source>Tukan</source>
        <translation>Tukan</translation>
    </message>
    <message>
        <source>Error loading default data: </source>
        <translation>Fout bij het laden van de standaardgegevens: </translation>
    </message>
    <message>
        <source>Error setting color: </source>
        <translation>Fout bij het instellen van de kleur: </translation>
    </message>
    <message>
        <source>Error saving column widths to disk: </source>
        <translation>Fout bij het opslaan van de kolombreedtes: </translation>
    </message>
    <message>
        <source>Error saving settings to disk: </source>
        <translation>Fout bij het opslaan van de instellingen: </translation>
    </message>
    <message>
        <source>Reminders due soon within %1</source>
        <translation>Herinneringen binnenkort binnen %1</translation>
    </message>
    <message>
        <source>Tukan speaks %1 from its next start; the graphs and the help opened from now on speak it already.</source>
        <translation>Tukan spreekt %1 vanaf de volgende start; de grafieken en de help die u vanaf nu opent, spreken het al.</translation>
    </message>
    <message>
        <source>Tukan speaks the desktop&apos;s language, %1, from its next start; the graphs and the help opened from now on speak it already.</source>
        <translation>Tukan spreekt de taal van het bureaublad, %1, vanaf de volgende start; de grafieken en de help die u vanaf nu opent, spreken die al.</translation>
    </message>
    <message>
        <source>The last one used</source>
        <translation>Het laatst gebruikte</translation>
    </message>
    <message>
        <source>Tukan shows it from its next start, the graphs and the help at once.</source>
        <translation>Tukan toont die vanaf de volgende start, de grafieken en de help meteen.</translation>
    </message>
</context>
<context>
    <name>SharedFolder</name>
    <message>
        <source>The lock file %1 had been deleted from this data folder while Tukan was using it (a sync tool may have done so). Tukan has put it back, so that a Tukan started here finds the folder in use.</source>
        <translation>Het vergrendelbestand %1 is uit deze gegevensmap verwijderd terwijl Tukan die gebruikte (misschien door een synchronisatieprogramma). Tukan heeft het teruggezet, zodat een hier gestarte Tukan ziet dat de map in gebruik is.</translation>
    </message>
    <message>
        <source>This data folder is read-only: Tukan may not write there (%1):<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>Open it read-only (nothing can be saved), or quit?</source>
        <translation>Deze gegevensmap is alleen-lezen: Tukan mag er niet schrijven (%1):
%2

Alleen-lezen openen (er kan niets worden opgeslagen) of afsluiten?</translation>
    </message>
    <message>
        <source>Open Read-Only</source>
        <translation>Alleen-lezen openen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Another Tukan (%1) is using this data folder:<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>Its lock was written %3 ago on another computer, so this one cannot tell whether that Tukan still runs. Open the folder read-only (nothing can be saved), take it over, or quit?<byte value="xd"/><byte value="xd"/>Take over only when that Tukan has ended: two Tukans saving into one folder replace each other&apos;s changes. A lock not written for a day is taken over without asking.</source>
        <translation>Een andere Tukan (%1) gebruikt deze gegevensmap:
%2

De vergrendeling is %3 geleden op een andere computer geschreven, dus deze kan niet zien of die Tukan nog draait. De map alleen-lezen openen (er kan niets worden opgeslagen), overnemen of afsluiten?

Neem alleen over als die Tukan is afgesloten: twee Tukans die in één map opslaan, vervangen elkaars wijzigingen. Een vergrendeling die een dag niet is geschreven, wordt zonder vragen overgenomen.</translation>
    </message>
    <message>
        <source>Take Over</source>
        <translation>Overnemen</translation>
    </message>
    <message>
        <source>Another Tukan is using this data folder:<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Open it read-only (nothing can be saved), or quit?</source>
        <translation>Een andere Tukan gebruikt deze gegevensmap:
%1

Alleen-lezen openen (er kan niets worden opgeslagen) of afsluiten?</translation>
    </message>
    <message>
        <source>Another Tukan (%1) is using this data folder:<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>Open it read-only (nothing can be saved), or quit?</source>
        <translation>Een andere Tukan (%1) gebruikt deze gegevensmap:
%2

Alleen-lezen openen (er kan niets worden opgeslagen) of afsluiten?</translation>
    </message>
    <message>
        <source>Another Tukan (%1) took over this data folder</source>
        <translation>Een andere Tukan (%1) heeft deze gegevensmap overgenomen</translation>
    </message>
    <message>
        <source>%1, so nothing was saved.<byte value="xd"/>To save here, quit this Tukan, end the other one, and start Tukan again.</source>
        <translation>%1, dus er is niets opgeslagen.
Om hier op te slaan: sluit deze Tukan af, beëindig de andere en start Tukan opnieuw.</translation>
    </message>
    <message>
        <source>nothing new</source>
        <translation>niets nieuws</translation>
    </message>
    <message>
        <source>%1 could not be merged into %2: %3 (Error # %4). It stays beside it, and the next start tries again.</source>
        <translation>%1 kon niet worden samengevoegd met %2: %3 (Fout # %4). Het blijft ernaast staan, en de volgende start probeert het opnieuw.</translation>
    </message>
    <message>
        <source>%1 stays as it is; its copy %2 is kept in the history.</source>
        <translation>%1 blijft zoals het is; de kopie %2 wordt in de geschiedenis bewaard.</translation>
    </message>
    <message>
        <source>Merged %1 into %2 (%3); the copy is kept in the history.</source>
        <translation>%1 samengevoegd met %2 (%3); de kopie wordt in de geschiedenis bewaard.</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Samenvoegen</translation>
    </message>
    <message>
        <source>Your unsaved edits are merged with it when you save.</source>
        <translation>Uw niet-opgeslagen wijzigingen worden bij het opslaan ermee samengevoegd.</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2) was changed by another program after Tukan read it, and %n row was changed both there and here.<byte value="xd"/><byte value="xd"/>Keep Both: save the changes of both, with both versions of that row.<byte value="xd"/>Choose...: show that row side by side, to choose.<byte value="xd"/>Reload: %3.<byte value="xd"/>Cancel: save nothing now.</source>
        <comment>%1 (%2) was changed by another program after Tukan read it, and %n rows were changed both there and here.<byte value="xd"/><byte value="xd"/>Keep Both: save the changes of both, with both versions of those rows.<byte value="xd"/>Choose...: show those rows side by side, to choose.<byte value="xd"/>Reload: %3.<byte value="xd"/>Cancel: save nothing now.</comment>
        <translation>
            <numerusform>%1 (%2) is door een ander programma gewijzigd nadat Tukan het las, en %n rij is zowel daar als hier gewijzigd.

Beide houden: de wijzigingen van beide opslaan, met beide versies van die rij.
Kiezen...: die rij naast elkaar tonen, om te kiezen.
Opnieuw laden: %3.
Annuleren: nu niets opslaan.</numerusform>
            <numerusform>%1 (%2) is door een ander programma gewijzigd nadat Tukan het las, en %n rijen zijn zowel daar als hier gewijzigd.

Beide houden: de wijzigingen van beide opslaan, met beide versies van die rijen.
Kiezen...: die rijen naast elkaar tonen, om te kiezen.
Opnieuw laden: %3.
Annuleren: nu niets opslaan.</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep Both</source>
        <translation>Beide houden</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Kiezen...</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Opnieuw laden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>%1 was changed by another program after Tukan read it. Choose what to keep of each row changed both there and here:</source>
        <translation>%1 is door een ander programma gewijzigd nadat Tukan het las. Kies wat u houdt van elke rij die daar en hier is gewijzigd:</translation>
    </message>
    <message>
        <source>Here (not saved yet)</source>
        <translation>Hier (nog niet opgeslagen)</translation>
    </message>
    <message>
        <source>Saved by the other program</source>
        <translation>Opgeslagen door het andere programma</translation>
    </message>
    <message>
        <source>merged with the changes another program saved meanwhile (%1)</source>
        <translation>samengevoegd met de wijzigingen die een ander programma intussen opsloeg (%1)</translation>
    </message>
    <message>
        <source>(removed)</source>
        <translation>(verwijderd)</translation>
    </message>
    <message>
        <source>Tukan - Rows Changed on Both Sides: %1</source>
        <translation>Tukan - Aan beide kanten gewijzigde rijen: %1</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Houden</translation>
    </message>
    <message>
        <source>Keep This One</source>
        <translation>Deze houden</translation>
    </message>
    <message>
        <source>Remove It</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Keep The Other</source>
        <translation>De andere houden</translation>
    </message>
    <message>
        <source>What to keep of row %1</source>
        <translation>Wat u van rij %1 houdt</translation>
    </message>
    <message>
        <source>Keep These</source>
        <translation>Deze houden</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>process %1 on %2</source>
        <translation>proces %1 op %2</translation>
    </message>
    <message>
        <source>less than a minute</source>
        <translation>minder dan een minuut</translation>
    </message>
    <message numerus="yes">
        <source>%n minute</source>
        <comment>%n minutes</comment>
        <translation>
            <numerusform>%n minuut</numerusform>
            <numerusform>%n minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <comment>%n hours</comment>
        <translation>
            <numerusform>%n uur</numerusform>
            <numerusform>%n uur</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day</source>
        <comment>%n days</comment>
        <translation>
            <numerusform>%n dag</numerusform>
            <numerusform>%n dagen</numerusform>
        </translation>
    </message>
    <message>
        <source>Tukan Warning</source>
        <translation>Tukan Waarschuwing</translation>
    </message>
    <message>
        <source>%1 (%2) was changed by another program after Tukan read it.<byte value="xd"/><byte value="xd"/>Keep Both: save yours together with what the other program saved; its version stays in the history (Earlier Versions...).<byte value="xd"/>Reload: %3.<byte value="xd"/>Cancel: save nothing now.</source>
        <translation>%1 (%2) is door een ander programma gewijzigd nadat Tukan het had gelezen.<byte value="xd"/><byte value="xd"/>Beide houden: uw wijzigingen opslaan samen met wat het andere programma opsloeg; zijn versie blijft in de geschiedenis (Eerdere versies...).<byte value="xd"/>Opnieuw laden: %3.<byte value="xd"/>Annuleren: nu niets opslaan.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Tukan Warning</source>
        <translation>Tukan Waarschuwing</translation>
    </message>
    <message>
        <source>Error starting Tukan: </source>
        <translation>Fout bij het starten van Tukan: </translation>
    </message>
    <message>
        <source>Error loading default settings: </source>
        <translation>Fout bij het laden van de standaardinstellingen: </translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Error starting statistics form: </source>
        <translation>Fout bij het starten van het statistiekformulier: </translation>
    </message>
    <message>
        <source>Error recalculating statistics: </source>
        <translation>Fout bij het herberekenen van de statistieken: </translation>
    </message>
    <message>
        <source>Recalculate</source>
        <translation>Herberekenen</translation>
    </message>
    <message>
        <source>Error switching statistics tables: </source>
        <translation>Fout bij het wisselen van statistiektabellen: </translation>
    </message>
    <message>
        <source>Error with summary line eliminator: </source>
        <translation>Fout bij het weglaten van een overzichtsregel: </translation>
    </message>
    <message>
        <source>Error setting line eliminator: </source>
        <translation>Fout bij het weglaten van een regel: </translation>
    </message>
    <message>
        <source>Error with statistics form: </source>
        <translation>Fout in het statistiekformulier: </translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berekenen</translation>
    </message>
    <message>
        <source># of Entries</source>
        <translation>Aantal invoeren</translation>
    </message>
    <message>
        <source> Avg. </source>
        <translation> Gem. </translation>
    </message>
    <message>
        <source> High </source>
        <translation> Hoog </translation>
    </message>
    <message>
        <source> Low </source>
        <translation> Laag </translation>
    </message>
    <message>
        <source>Printer cancellation or error.  Cancelling print request...</source>
        <translation>Printer geannuleerd of fout.  Afdrukopdracht wordt geannuleerd...</translation>
    </message>
    <message>
        <source>Other Expenses:</source>
        <translation>Overige kosten:</translation>
    </message>
    <message>
        <source>Statistics for: %1, License Plate %2</source>
        <translation>Statistieken voor: %1, kenteken %2</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation>Afgedrukt %1</translation>
    </message>
    <message>
        <source>Printed at %1 pt instead of %2 pt to fit every figure.</source>
        <translation>Afgedrukt op %1 pt in plaats van %2 pt zodat elke waarde past.</translation>
    </message>
    <message>
        <source>Starting Date: </source>
        <translation>Begindatum: </translation>
    </message>
    <message>
        <source>Ending Date: </source>
        <translation>Einddatum: </translation>
    </message>
    <message>
        <source>Total Months: </source>
        <translation>Totaal maanden: </translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Overzicht</translation>
    </message>
    <message>
        <source>Annual History</source>
        <translation>Jaaroverzicht</translation>
    </message>
    <message>
        <source>&quot;Fillup&quot; Stats:</source>
        <translation>&quot;Tank&quot;waarden:</translation>
    </message>
    <message>
        <source>Error printing statistics: </source>
        <translation>Fout bij het afdrukken van de statistieken: </translation>
    </message>
    <message>
        <source>Error preparing to print: </source>
        <translation>Fout bij het voorbereiden van het afdrukken: </translation>
    </message>
    <message>
        <source>Selected printer font: %1, is invalid for this printer.  Will attempt to use `Roman&apos;...</source>
        <translation>Het gekozen printerlettertype %1 is ongeldig voor deze printer.  Er wordt geprobeerd `Roman&apos; te gebruiken...</translation>
    </message>
    <message>
        <source>`Roman&apos; font is invalid for this printer.  Will use printer&apos;s default font.</source>
        <translation>Het lettertype `Roman&apos; is ongeldig voor deze printer.  Het standaardlettertype van de printer wordt gebruikt.</translation>
    </message>
    <message>
        <source>Left out of the totals</source>
        <translation>Niet in de totalen</translation>
    </message>
    <message>
        <source>ending year</source>
        <translation>eindjaar</translation>
    </message>
    <message>
        <source>ending year - %1</source>
        <translation>eindjaar - %1</translation>
    </message>
    <message>
        <source>Tukan Statistics</source>
        <translation>Tukan Statistieken</translation>
    </message>
    <message>
        <source>%1 (the worst)</source>
        <translation>%1 (de slechtste)</translation>
    </message>
    <message>
        <source>%1 (the best)</source>
        <translation>%1 (de beste)</translation>
    </message>
    <message>
        <source>Vehicle name</source>
        <translation>Voertuignaam</translation>
    </message>
    <message>
        <source>Calculating Statistics...</source>
        <translation>Statistieken worden berekend...</translation>
    </message>
    <message>
        <source>Percent finished</source>
        <translation>Percentage klaar</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Afdrukken...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Starting Date:</source>
        <translation>Begindatum:</translation>
    </message>
    <message>
        <source>Ending Date:</source>
        <translation>Einddatum:</translation>
    </message>
    <message>
        <source>Error with Ending Date key filter: </source>
        <translation>Fout in het toetsfilter van de einddatum: </translation>
    </message>
    <message>
        <source>Total Months:</source>
        <translation>Totaal maanden:</translation>
    </message>
    <message>
        <source>Overall Summary</source>
        <translation>Totaaloverzicht</translation>
    </message>
    <message>
        <source>Count %1 in the summary totals</source>
        <translation>%1 meetellen in de totalen van het overzicht</translation>
    </message>
    <message>
        <source>Annual History year of column %1</source>
        <translation>Jaar van kolom %1 van het jaaroverzicht</translation>
    </message>
    <message>
        <source>Count %1 in the annual history totals</source>
        <translation>%1 meetellen in de totalen van het jaaroverzicht</translation>
    </message>
    <message>
        <source>Total # of Entries:</source>
        <translation>Totaal aantal invoeren:</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Totaal:</translation>
    </message>
    <message>
        <source>Avg./ Year</source>
        <translation>Gem./ jaar</translation>
    </message>
    <message>
        <source>Avg./Month:</source>
        <translation>Gem./maand:</translation>
    </message>
    <message>
        <source>Avg./Week:</source>
        <translation>Gem./week:</translation>
    </message>
    <message>
        <source>Avg.</source>
        <translation>Gem.</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoog</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Laag</translation>
    </message>
    <message>
        <source>Annual History %1 %2</source>
        <translation>Jaaroverzicht %1 %2</translation>
    </message>
    <message>
        <source>Error calculating statistics for Insurance:</source>
        <translation>Fout bij het berekenen van de statistieken voor verzekering:</translation>
    </message>
    <message>
        <source>Error calculating statistics for DMV Charges:</source>
        <translation>Fout bij het berekenen van de statistieken voor belasting:</translation>
    </message>
    <message>
        <source>Error calculating statistics for Purchase Expenses:</source>
        <translation>Fout bij het berekenen van de statistieken voor aankoop:</translation>
    </message>
    <message>
        <source>Error calculating statistics for Other Expenses:</source>
        <translation>Fout bij het berekenen van de statistieken voor overige kosten:</translation>
    </message>
    <message>
        <source>Tukan error calculating dates &amp; mileages: </source>
        <translation>Tukan-fout bij het berekenen van data en standen: </translation>
    </message>
    <message>
        <source>A starting date must be entered</source>
        <translation>Er moet een begindatum worden ingevoerd</translation>
    </message>
    <message>
        <source>And ending date must be entered</source>
        <translation>Er moet een einddatum worden ingevoerd</translation>
    </message>
    <message>
        <source>A starting mileage must be entered</source>
        <translation>Er moet een beginstand worden ingevoerd</translation>
    </message>
    <message>
        <source>An ending mileage must be entered</source>
        <translation>Er moet een eindstand worden ingevoerd</translation>
    </message>
    <message>
        <source>Starting mileage is not in a valid format</source>
        <translation>De beginstand heeft geen geldige notatie</translation>
    </message>
    <message>
        <source>Starting date is not in a valid format. %1</source>
        <translation>De begindatum heeft geen geldige notatie. %1</translation>
    </message>
    <message>
        <source>Ending mileage is not in a valid format</source>
        <translation>De eindstand heeft geen geldige notatie</translation>
    </message>
    <message>
        <source>Ending date is not in a valid format. %1</source>
        <translation>De einddatum heeft geen geldige notatie. %1</translation>
    </message>
    <message>
        <source>Ending date must succeed starting date</source>
        <translation>De einddatum moet na de begindatum liggen</translation>
    </message>
    <message>
        <source>Ending mileage must succeed starting mileage</source>
        <translation>De eindstand moet hoger zijn dan de beginstand</translation>
    </message>
    <message>
        <source>Error testing range constraints: </source>
        <translation>Fout bij het controleren van de grenzen van het bereik: </translation>
    </message>
    <message>
        <source>Error attempting to determine ending mileage: </source>
        <translation>Fout bij het bepalen van de eindstand: </translation>
    </message>
    <message>
        <source>Error calculating gasoline statistics: </source>
        <translation>Fout bij het berekenen van de tankstatistieken: </translation>
    </message>
    <message>
        <source>Error calculating maintenance statistics: </source>
        <translation>Fout bij het berekenen van de onderhoudsstatistieken: </translation>
    </message>
    <message>
        <source>Error tabulating summary table: </source>
        <translation>Fout bij het opstellen van het overzicht: </translation>
    </message>
    <message>
        <source>Error calculating annual history: </source>
        <translation>Fout bij het berekenen van het jaaroverzicht: </translation>
    </message>
    <message>
        <source>Maintenance:</source>
        <translation>Onderhoud:</translation>
    </message>
    <message>
        <source>Insurance:</source>
        <translation>Verzekering:</translation>
    </message>
    <message>
        <source>DMV:</source>
        <translation>Belasting:</translation>
    </message>
    <message>
        <source>Purchase:</source>
        <translation>Aankoop:</translation>
    </message>
    <message>
        <source>Totals:</source>
        <translation>Totalen:</translation>
    </message>
    <message>
        <source>Share of the energy cost: %1 %</source>
        <translation>Aandeel in de energiekosten: %1 %</translation>
    </message>
    <message>
        <source>%1 share of the energy cost in percent</source>
        <translation>Aandeel van %1 in de energiekosten in procent</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1: Total # of Entries</source>
        <translation>%1: totaal aantal invoeren</translation>
    </message>
    <message>
        <source>Error calculating second energy statistics: </source>
        <translation>Fout bij het berekenen van de statistieken van de tweede energie: </translation>
    </message>
    <message>
        <source>Total [$]</source>
        <translation>Totaal [$]</translation>
    </message>
    <message>
        <source>Avg.[$]/Yr.</source>
        <translation>Gem. [$]/jaar</translation>
    </message>
    <message>
        <source>Avg.[$]/Mo.</source>
        <translation>Gem. [$]/mnd</translation>
    </message>
    <message>
        <source>Avg.[$]/Wk.</source>
        <translation>Gem. [$]/week</translation>
    </message>
    <message>
        <source>Avg.[$]/[Mi.]</source>
        <translation>Gem. [$]/[Mi.]</translation>
    </message>
    <message>
        <source>Total [Gallons]:</source>
        <translation>Totaal [Gallons]:</translation>
    </message>
    <message>
        <source>Avg. [Gallons]/Year</source>
        <translation>Gem. [Gallons]/jaar</translation>
    </message>
    <message>
        <source>Starting [Mileage]: </source>
        <translation>[Mileage] begin: </translation>
    </message>
    <message>
        <source>Ending [Mileage]: </source>
        <translation>[Mileage] eind: </translation>
    </message>
    <message>
        <source>Total [Miles]: </source>
        <translation>Totaal [Miles]: </translation>
    </message>
    <message>
        <source>[Gallons] of [Gasoline] Used:</source>
        <translation>Verbruikte [Gallons] [Gasoline]:</translation>
    </message>
    <message>
        <source>Avg. [Gallons]/Year:</source>
        <translation>Gem. [Gallons]/jaar:</translation>
    </message>
    <message>
        <source>Avg. [Gallons]/Mo.:</source>
        <translation>Gem. [Gallons]/mnd:</translation>
    </message>
    <message>
        <source>Avg. [Gallons]/Wk.:</source>
        <translation>Gem. [Gallons]/week:</translation>
    </message>
    <message>
        <source>[Miles/Gallon]:</source>
        <translation>[Miles/Gallon]:</translation>
    </message>
    <message>
        <source>Cost/[Mile]:</source>
        <translation>Kosten/[Mile]:</translation>
    </message>
    <message>
        <source>Cost/[Gallon]:</source>
        <translation>Kosten/[Gallon]:</translation>
    </message>
    <message>
        <source>[MPG]: the lower figure is the better one, so High is the worst fill-up and Low the best.</source>
        <translation>[MPG]: het lagere getal is het betere, dus Hoog is de slechtste tankbeurt en Laag de beste.</translation>
    </message>
    <message>
        <source>Rows outside the range</source>
        <translation>Rijen buiten het bereik</translation>
    </message>
    <message>
        <source>&amp;Include Them</source>
        <translation>&amp;Meenemen</translation>
    </message>
    <message>
        <source>[Gasoline]</source>
        <translation>[Gasoline]</translation>
    </message>
    <message>
        <source>Starting [Mileage]:</source>
        <translation>[Mileage] begin:</translation>
    </message>
    <message>
        <source>Ending [Mileage]:</source>
        <translation>[Mileage] eind:</translation>
    </message>
    <message>
        <source>Total [Miles]:</source>
        <translation>Totaal [Miles]:</translation>
    </message>
    <message>
        <source>Avg. [Miles] Per Year:</source>
        <translation>Gem. [Miles] per jaar:</translation>
    </message>
    <message>
        <source>Avg. [Miles] Per Month:</source>
        <translation>Gem. [Miles] per maand:</translation>
    </message>
    <message>
        <source>Avg. [Miles] Per Week:</source>
        <translation>Gem. [Miles] per week:</translation>
    </message>
    <message>
        <source>Both energies: Cost Per [Mile]:</source>
        <translation>Beide energieën: kosten per [Mile]:</translation>
    </message>
    <message>
        <source>Both energies: Cost Per [Mile]</source>
        <translation>Beide energieën: kosten per [Mile]</translation>
    </message>
    <message>
        <source>[Gasoline]: Total # of Entries</source>
        <translation>[Gasoline]: totaal aantal invoeren</translation>
    </message>
    <message>
        <source>[Gallons] Used</source>
        <translation>Verbruikte [Gallons]</translation>
    </message>
    <message>
        <source>[Gallons] Used: %1</source>
        <translation>Verbruikte [Gallons]: %1</translation>
    </message>
    <message>
        <source>[Miles Per Gallon]:</source>
        <translation>[Miles Per Gallon]:</translation>
    </message>
    <message>
        <source>Cost Per [Mile]:</source>
        <translation>Kosten per [Mile]:</translation>
    </message>
    <message>
        <source>Cost Per [Gallon]:</source>
        <translation>Kosten per [Gallon]:</translation>
    </message>
    <message>
        <source>maintenance</source>
        <translation>onderhoud</translation>
    </message>
    <message>
        <source>insurance</source>
        <translation>verzekering</translation>
    </message>
    <message>
        <source>DMV</source>
        <translation>belasting</translation>
    </message>
    <message>
        <source>purchase</source>
        <translation>aankoop</translation>
    </message>
    <message>
        <source>other expense</source>
        <translation>overige kosten</translation>
    </message>
    <message>
        <source>before the start</source>
        <translation>vóór het begin</translation>
    </message>
    <message>
        <source>after the last fill-up</source>
        <translation>na de laatste tankbeurt</translation>
    </message>
    <message>
        <source>after the ending date</source>
        <translation>na de einddatum</translation>
    </message>
    <message numerus="yes">
        <source>%n %1 row %2 is outside the range</source>
        <comment>%n %1 rows %2 are outside the range</comment>
        <translation>
            <numerusform>%n rij (%1) %2 ligt buiten het bereik</numerusform>
            <numerusform>%n rijen (%1) %2 liggen buiten het bereik</numerusform>
        </translation>
    </message>
    <message>
        <source>[Gasoline]:</source>
        <translation>[Gasoline]:</translation>
    </message>
    <message>
        <source>Avg. [$]/Yr.</source>
        <translation>Gem. [$]/jaar</translation>
    </message>
    <message>
        <source>Avg. [$]/Mo.</source>
        <translation>Gem. [$]/mnd</translation>
    </message>
    <message>
        <source>Avg. [$]/Wk.</source>
        <translation>Gem. [$]/week</translation>
    </message>
    <message>
        <source>Avg. [$]/[Mi.]</source>
        <translation>Gem. [$]/[Mi.]</translation>
    </message>
    <message>
        <source>Both energies: %1 %2; %3 %4 %, %5 %6 % of the energy cost.</source>
        <translation>Beide energieën: %1 %2; %3 %4 %, %5 %6 % van de energiekosten.</translation>
    </message>
</context>
<context>
    <name>Storage</name>
    <message>
        <source>Error saving `last saved&apos; data to disk: </source>
        <translation>Fout bij het opslaan van de gegevens van de vorige sessie: </translation>
    </message>
    <message>
        <source>Error loading `last saved&apos; data: </source>
        <translation>Fout bij het laden van de gegevens van de vorige sessie: </translation>
    </message>
    <message>
        <source>Error loading `last saved&apos; vehicle</source>
        <translation>Fout bij het laden van het voertuig van de vorige sessie</translation>
    </message>
    <message>
        <source>Error loading data: </source>
        <translation>Fout bij het laden van de gegevens: </translation>
    </message>
    <message>
        <source>%1 holds more than %2 rows: only the first %2 are shown, and saving keeps the whole file as a backup.</source>
        <translation>%1 bevat meer dan %2 rijen: alleen de eerste %2 worden getoond, en opslaan bewaart het hele bestand als reservekopie.</translation>
    </message>
    <message>
        <source>Error saving data to disk: </source>
        <translation>Fout bij het opslaan van de gegevens: </translation>
    </message>
    <message>
        <source>the table shown</source>
        <translation>de getoonde tabel</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Opnieuw laden</translation>
    </message>
    <message>
        <source>%1 had not loaded whole, so its old content was kept as %2.</source>
        <translation>%1 was niet helemaal geladen, daarom is de oude inhoud bewaard als %2.</translation>
    </message>
    <message>
        <source>Tukan Caution</source>
        <translation>Tukan Let op</translation>
    </message>
    <message>
        <source>Data has changed but has not been saved.<byte value="xd"/>Save the changes before exiting?</source>
        <translation>De gegevens zijn gewijzigd maar niet opgeslagen.
De wijzigingen opslaan voor het afsluiten?</translation>
    </message>
    <message>
        <source>Tukan Warning</source>
        <translation>Tukan Waarschuwing</translation>
    </message>
</context>
<context>
    <name>Tables</name>
    <message>
        <source>Gasoline</source>
        <translation>Benzine</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Onderhoud</translation>
    </message>
    <message>
        <source>Insurance</source>
        <translation>Verzekering</translation>
    </message>
    <message>
        <source>DMV</source>
        <translation>belasting</translation>
    </message>
    <message>
        <source>Purchase</source>
        <translation>Aankoop</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Overig</translation>
    </message>
    <message>
        <source>Second energy</source>
        <translation>Tweede energie</translation>
    </message>
</context>
<context>
    <name>Tools</name>
    <message>
        <source>Error testing filler data: </source>
        <translation>Fout bij het controleren van de gegevens van de tabelvuller: </translation>
    </message>
    <message>
        <source>&quot;Total Cost&quot; has not been entered</source>
        <translation>&quot;Totale kosten&quot; is niet ingevoerd</translation>
    </message>
    <message>
        <source>Total Cost entry is in an invalid format</source>
        <translation>De totale kosten hebben geen geldige notatie</translation>
    </message>
    <message>
        <source>&quot;Starting Date&quot; has not been entered</source>
        <translation>&quot;Begindatum&quot; is niet ingevoerd</translation>
    </message>
    <message>
        <source>Starting Date is invalid. %1</source>
        <translation>De begindatum is ongeldig. %1</translation>
    </message>
    <message>
        <source>Error: Starting date precedes starting date of vehicle</source>
        <translation>Fout: de begindatum ligt vóór de begindatum van het voertuig</translation>
    </message>
    <message>
        <source>&quot;Number of Months&quot; has not been entered</source>
        <translation>&quot;Aantal maanden&quot; is niet ingevoerd</translation>
    </message>
    <message>
        <source>Number of months is in an invalid format</source>
        <translation>Het aantal maanden heeft geen geldige notatie</translation>
    </message>
    <message>
        <source>Divide expense into %1 months?</source>
        <translation>De uitgave over %1 maanden verdelen?</translation>
    </message>
    <message>
        <source>Tukan Warning</source>
        <translation>Tukan Waarschuwing</translation>
    </message>
    <message>
        <source>Number of months must be greater than one</source>
        <translation>Het aantal maanden moet groter zijn dan één</translation>
    </message>
    <message>
        <source>Error:  Number of rows necessary for this data exceeds the number of available rows in the table.</source>
        <translation>Fout:  het aantal benodigde rijen is groter dan het aantal vrije rijen in de tabel.</translation>
    </message>
    <message>
        <source>Error creating filler data: </source>
        <translation>Fout bij het maken van de gegevens van de tabelvuller: </translation>
    </message>
    <message>
        <source>Data not entered into table</source>
        <translation>Gegevens niet in de tabel ingevoerd</translation>
    </message>
    <message>
        <source>).  Data not entered</source>
        <translation>).  Gegevens niet ingevoerd</translation>
    </message>
    <message>
        <source>Table Filler Error: </source>
        <translation>Fout in de tabelvuller: </translation>
    </message>
    <message>
        <source>).  Will re-load origional data...</source>
        <translation>).  De oorspronkelijke gegevens worden opnieuw geladen...</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Start Mileage</source>
        <translation>Beginstand</translation>
    </message>
    <message>
        <source>End Mileage</source>
        <translation>Eindstand</translation>
    </message>
    <message>
        <source>Gallons</source>
        <translation>Gallons</translation>
    </message>
    <message>
        <source>Cost Per Gallon</source>
        <translation>Kosten per gallon</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notities</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>Mijl</translation>
    </message>
    <message>
        <source>Miles Per Gallon</source>
        <translation>Mijl per gallon</translation>
    </message>
    <message>
        <source>Cost Per Mile</source>
        <translation>Kosten per mijl</translation>
    </message>
    <message>
        <source>Mileage</source>
        <translation>Kilometerstand</translation>
    </message>
    <message>
        <source>Service Performed</source>
        <translation>Uitgevoerd onderhoud</translation>
    </message>
    <message>
        <source>Mechanic</source>
        <translation>Garage</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Omschrijving</translation>
    </message>
    <message>
        <source>Sort Maintenance Table By:</source>
        <translation>Onderhoudstabel sorteren op:</translation>
    </message>
    <message>
        <source>Sort Insurance Table By:</source>
        <translation>Verzekeringstabel sorteren op:</translation>
    </message>
    <message>
        <source>Sort DMV Expenses Table By:</source>
        <translation>Belastingtabel sorteren op:</translation>
    </message>
    <message>
        <source>Sort Purchase Expenses Table By:</source>
        <translation>Aankooptabel sorteren op:</translation>
    </message>
    <message>
        <source>Sort `Other Expenses&apos; Table By:</source>
        <translation>Tabel `Overige kosten&apos; sorteren op:</translation>
    </message>
    <message>
        <source>Sorted by %1, descending</source>
        <translation>Gesorteerd op %1, aflopend</translation>
    </message>
    <message>
        <source>Sorted by %1, ascending</source>
        <translation>Gesorteerd op %1, oplopend</translation>
    </message>
    <message>
        <source>Error while preparing to sort table: </source>
        <translation>Fout bij het voorbereiden van het sorteren: </translation>
    </message>
    <message>
        <source>Note:  One or more of the dates is in an invalid format</source>
        <translation>Opmerking:  een of meer data hebben een ongeldige notatie</translation>
    </message>
    <message>
        <source>Note:  One or more of the numbers is in an invalid format</source>
        <translation>Opmerking:  een of meer getallen hebben een ongeldige notatie</translation>
    </message>
    <message>
        <source>).  Table not sorted</source>
        <translation>).  Tabel niet gesorteerd</translation>
    </message>
    <message>
        <source>Error during sorting: </source>
        <translation>Fout tijdens het sorteren: </translation>
    </message>
    <message>
        <source>).  Will restore previous data.</source>
        <translation>).  De vorige gegevens worden teruggezet.</translation>
    </message>
    <message>
        <source>Error preparing for sorting: </source>
        <translation>Fout bij het voorbereiden van het sorteren: </translation>
    </message>
    <message>
        <source>).  Table not sorted.</source>
        <translation>).  Tabel niet gesorteerd.</translation>
    </message>
    <message>
        <source>Data has changed and has not been saved (and will be lost if it isn&apos;t).  Save the changes first?</source>
        <translation>De gegevens zijn gewijzigd en niet opgeslagen (en gaan anders verloren).  Eerst de wijzigingen opslaan?</translation>
    </message>
    <message>
        <source>Tukan Table Sorter</source>
        <translation>Tukan Tabelsorteerder</translation>
    </message>
    <message>
        <source>Error setting up sorting form: </source>
        <translation>Fout bij het instellen van het sorteerformulier: </translation>
    </message>
    <message>
        <source>Sort Type</source>
        <translation>Sorteervolgorde</translation>
    </message>
    <message>
        <source>Descending Sort</source>
        <translation>Aflopend sorteren</translation>
    </message>
    <message>
        <source>Ascending Sort</source>
        <translation>Oplopend sorteren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sorteren</translation>
    </message>
    <message>
        <source>Error with table sorter: </source>
        <translation>Fout in de tabelsorteerder: </translation>
    </message>
    <message>
        <source>Tukan Table Filler</source>
        <translation>Tukan Tabelvuller</translation>
    </message>
    <message>
        <source>Expense Description:</source>
        <translation>Omschrijving van de uitgave:</translation>
    </message>
    <message>
        <source>Total Cost:</source>
        <translation>Totale kosten:</translation>
    </message>
    <message>
        <source>Starting Date:</source>
        <translation>Begindatum:</translation>
    </message>
    <message>
        <source>Number of Months:</source>
        <translation>Aantal maanden:</translation>
    </message>
    <message>
        <source>Monthly Expense:</source>
        <translation>Maandelijkse uitgave:</translation>
    </message>
    <message>
        <source>Monthly Expense</source>
        <translation>Maandelijkse uitgave</translation>
    </message>
    <message>
        <source>Test Data</source>
        <translation>Gegevens testen</translation>
    </message>
    <message>
        <source>Enter Data Into Table</source>
        <translation>Gegevens in de tabel invoeren</translation>
    </message>
    <message>
        <source>Table Filler</source>
        <translation>Tabelvuller</translation>
    </message>
    <message>
        <source>Error filtering input: %1 (Error #%2%3)</source>
        <translation>Fout bij het filteren van de invoer: %1 (Fout #%2%3)</translation>
    </message>
    <message>
        <source>Sort [Gasoline] Table By:</source>
        <translation>[Gasoline]tabel sorteren op:</translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message>
        <source>Tukan:  Export to CSV</source>
        <translation>Tukan:  Exporteren naar CSV</translation>
    </message>
    <message>
        <source>All six tables and the reminders</source>
        <translation>Alle zes tabellen en de herinneringen</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Bladeren...</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Map:</translation>
    </message>
    <message>
        <source>Only rows dated from</source>
        <translation>Alleen rijen gedateerd vanaf</translation>
    </message>
    <message>
        <source>to</source>
        <translation>tot</translation>
    </message>
    <message>
        <source>Mark the files as UTF-8 for spreadsheets (byte-order mark)</source>
        <translation>De bestanden als UTF-8 markeren voor spreadsheets (byte-order mark)</translation>
    </message>
    <message>
        <source>Copy the attached receipts into a folder beside them</source>
        <translation>De bijgevoegde bonnen naar een map ernaast kopiëren</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exporteren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Export to</source>
        <translation>Exporteren naar</translation>
    </message>
    <message>
        <source>Error exporting tables: </source>
        <translation>Fout bij het exporteren van de tabellen: </translation>
    </message>
    <message>
        <source>There is no folder %1.</source>
        <translation>Er is geen map %1.</translation>
    </message>
    <message>
        <source>Tukan Warning</source>
        <translation>Tukan Waarschuwing</translation>
    </message>
    <message>
        <source>Tukan</source>
        <translation>Tukan</translation>
    </message>
    <message>
        <source>Tukan:  Import History</source>
        <translation>Tukan:  Geschiedenis importeren</translation>
    </message>
    <message>
        <source>File format</source>
        <translation>Bestandsformaat</translation>
    </message>
    <message>
        <source>Encoding of the file</source>
        <translation>Codering van het bestand</translation>
    </message>
    <message>
        <source>Field separator of the file</source>
        <translation>Veldscheidingsteken van het bestand</translation>
    </message>
    <message>
        <source>Decimal mark</source>
        <translation>Decimaalteken</translation>
    </message>
    <message>
        <source>Point (12.5)</source>
        <translation>Punt (12.5)</translation>
    </message>
    <message>
        <source>Comma (12,5)</source>
        <translation>Komma (12,5)</translation>
    </message>
    <message>
        <source>Date order</source>
        <translation>Datumvolgorde</translation>
    </message>
    <message>
        <source>Distance unit of the file</source>
        <translation>Afstandseenheid van het bestand</translation>
    </message>
    <message>
        <source>Volume unit of the file</source>
        <translation>Volume-eenheid van het bestand</translation>
    </message>
    <message>
        <source>Vehicle in the file</source>
        <translation>Voertuig in het bestand</translation>
    </message>
    <message>
        <source>File format:</source>
        <translation>Bestandsformaat:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Codering:</translation>
    </message>
    <message>
        <source>Separator:</source>
        <translation>Scheidingsteken:</translation>
    </message>
    <message>
        <source>Decimal mark:</source>
        <translation>Decimaalteken:</translation>
    </message>
    <message>
        <source>Date order:</source>
        <translation>Datumvolgorde:</translation>
    </message>
    <message>
        <source>Distances in:</source>
        <translation>Afstanden in:</translation>
    </message>
    <message>
        <source>Volumes in:</source>
        <translation>Volumes in:</translation>
    </message>
    <message>
        <source>Vehicle in the file:</source>
        <translation>Voertuig in het bestand:</translation>
    </message>
    <message>
        <source>Categories go to</source>
        <translation>Categorieën gaan naar</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categorie</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabel</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Kolommen</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Waarde</translation>
    </message>
    <message>
        <source>Column of the file</source>
        <translation>Kolom van het bestand</translation>
    </message>
    <message>
        <source>What the import would do</source>
        <translation>Wat de import zou doen</translation>
    </message>
    <message>
        <source>What the import converts into the vehicle&apos;s units</source>
        <translation>Wat de import omrekent naar de eenheden van het voertuig</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importeren</translation>
    </message>
    <message>
        <source>(choose: the dates fit both)</source>
        <translation>(kiezen: de data passen bij beide)</translation>
    </message>
    <message>
        <source>Month first (m/d/y)</source>
        <translation>Maand eerst (m/d/y)</translation>
    </message>
    <message>
        <source>Day first (d/m/y)</source>
        <translation>Dag eerst (d/m/y)</translation>
    </message>
    <message>
        <source>Table for %1</source>
        <translation>Tabel voor %1</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(geen)</translation>
    </message>
    <message>
        <source>Error reading the file: </source>
        <translation>Fout bij het lezen van het bestand: </translation>
    </message>
    <message>
        <source>Source lines (%1)</source>
        <translation>Bronregels (%1)</translation>
    </message>
    <message>
        <source>%1 new rows (%2 with a warning), %3 already in the tables, %4 skipped.</source>
        <translation>%1 nieuwe rijen (%2 met een waarschuwing), %3 al in de tabellen, %4 overgeslagen.</translation>
    </message>
    <message>
        <source> Choose the date order: the file&apos;s dates fit both.</source>
        <translation> Kies de datumvolgorde: de data van het bestand passen bij beide.</translation>
    </message>
    <message>
        <source> The file does not name its units: check them.</source>
        <translation> Het bestand noemt zijn eenheden niet: controleer ze.</translation>
    </message>
    <message>
        <source>Error importing history: </source>
        <translation>Fout bij het importeren van de geschiedenis: </translation>
    </message>
    <message>
        <source>Tukan:  Import Report</source>
        <translation>Tukan:  Importverslag</translation>
    </message>
    <message>
        <source>Report of the import</source>
        <translation>Verslag van de import</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>K&amp;opiëren</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>Op&amp;slaan als...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>Error saving the report: </source>
        <translation>Fout bij het opslaan van het verslag: </translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Verslag opslaan</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Tekstbestanden (*.txt)</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Regel</translation>
    </message>
    <message>
        <source>Becomes</source>
        <translation>Wordt</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Waarom</translation>
    </message>
    <message>
        <source>Import History</source>
        <translation>Geschiedenis importeren</translation>
    </message>
    <message>
        <source>Error importing history from `%1&apos;: </source>
        <translation>Fout bij het importeren van de geschiedenis uit `%1&apos;: </translation>
    </message>
    <message>
        <source>%1 is not a file that can be imported: only regular files can.</source>
        <translation>%1 is geen bestand dat geïmporteerd kan worden: alleen gewone bestanden kunnen dat.</translation>
    </message>
    <message>
        <source>The file is too large to be a logbook&apos;s export.</source>
        <translation>Het bestand is te groot om de export van een logboek te zijn.</translation>
    </message>
    <message>
        <source>&amp;Import History...</source>
        <translation>Geschiedenis &amp;importeren...</translation>
    </message>
    <message>
        <source>&amp;Export to CSV...</source>
        <translation>&amp;Exporteren naar CSV...</translation>
    </message>
    <message>
        <source>Error setting the vehicle&apos;s energy: </source>
        <translation>Fout bij het instellen van de energie van het voertuig: </translation>
    </message>
    <message>
        <source>The file holds fill-ups of %1, which %2 does not run on. Make it &quot;%3&quot;, so that they have a table of their own?</source>
        <translation>Het bestand bevat tankbeurten met %1, waarop %2 niet rijdt. Instellen op &quot;%3&quot;, zodat ze een eigen tabel krijgen?</translation>
    </message>
    <message>
        <source>Plain numbers, as any program reads them back: %1 and %2, commas between the fields</source>
        <translation>Gewone getallen, zoals elk programma ze terugleest: %1 en %2, komma&apos;s tussen de velden</translation>
    </message>
    <message>
        <source>As this vehicle writes numbers, for a spreadsheet: %1 and %2, semicolons between the fields</source>
        <translation>Zoals dit voertuig getallen schrijft, voor een spreadsheet: %1 en %2, puntkomma&apos;s tussen de velden</translation>
    </message>
    <message>
        <source>As this vehicle writes numbers, for a spreadsheet: %1 and %2, commas between the fields</source>
        <translation>Zoals dit voertuig getallen schrijft, voor een spreadsheet: %1 en %2, komma&apos;s tussen de velden</translation>
    </message>
    <message>
        <source>The open table: %1</source>
        <translation>De geopende tabel: %1</translation>
    </message>
    <message>
        <source>The open table</source>
        <translation>De geopende tabel</translation>
    </message>
    <message>
        <source>Numbers and dates</source>
        <translation>Getallen en datums</translation>
    </message>
    <message>
        <source>These files are there already:%1<byte value="xd"/>Replace them?</source>
        <translation>Deze bestanden bestaan al:%1<byte value="xd"/>Vervangen?</translation>
    </message>
    <message>
        <source>Not every table was exported:<byte value="xd"/>%1</source>
        <translation>Niet elke tabel is geëxporteerd:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Exported to %1:<byte value="xd"/>%2</source>
        <translation>Geëxporteerd naar %1:<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>semicolon</source>
        <translation>puntkomma</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>tab</translation>
    </message>
    <message>
        <source>comma</source>
        <translation>komma</translation>
    </message>
    <message>
        <source>Column for %1</source>
        <translation>Kolom voor %1</translation>
    </message>
    <message>
        <source>%1 (%2) refused</source>
        <translation>%1 (%2) geweigerd</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Refused: %1.</source>
        <translation>Geweigerd: %1.</translation>
    </message>
    <message>
        <source>The file&apos;s dates fit both orders: they are read as %1, the vehicle&apos;s order, in which Tukan wrote them.</source>
        <translation>De datums van het bestand passen bij beide volgordes: ze worden gelezen als %1, de volgorde van het voertuig, waarin Tukan ze schreef.</translation>
    </message>
    <message>
        <source>Logbook files (*.csv *.txt);;All files (*)</source>
        <translation>Logboekbestanden (*.csv *.txt);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Vehicle</source>
        <translation>Voertuig</translation>
    </message>
    <message>
        <source>Odometer</source>
        <translation>Kilometerstand</translation>
    </message>
    <message>
        <source>Trip distance</source>
        <translation>Ritafstand</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>Prijs per eenheid</translation>
    </message>
    <message>
        <source>Total cost</source>
        <translation>Totale kosten</translation>
    </message>
    <message>
        <source>Partial fill-up</source>
        <translation>Gedeeltelijke tankbeurt</translation>
    </message>
    <message>
        <source>Full tank</source>
        <translation>Volle tank</translation>
    </message>
    <message>
        <source>Missed fill-up</source>
        <translation>Gemiste tankbeurt</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Tankstation</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notities</translation>
    </message>
    <message numerus="yes">
        <source>The file names %n attached file for rows already in the tables: Import attaches it to them.</source>
        <comment>The file names %n attached files for rows already in the tables: Import attaches them.</comment>
        <translation>
            <numerusform>Het bestand noemt %n bijlage voor rijen die al in de tabellen staan: Importeren koppelt die eraan.</numerusform>
            <numerusform>Het bestand noemt %n bijlagen voor rijen die al in de tabellen staan: Importeren koppelt ze eraan.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n attached file named in the file is on its row now.</source>
        <comment>%n attached files named in the file are on their rows now.</comment>
        <translation>
            <numerusform>%n in het bestand genoemde bijlage staat nu bij zijn rij.</numerusform>
            <numerusform>%n in het bestand genoemde bijlagen staan nu bij hun rijen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>Gasoline</source>
        <translation>Benzine</translation>
    </message>
    <message>
        <source>Diesel</source>
        <translation>Diesel</translation>
    </message>
    <message>
        <source>Electricity</source>
        <translation>Elektriciteit</translation>
    </message>
    <message>
        <source>Imp. Gal.</source>
        <translation>Imp. gal.</translation>
    </message>
    <message>
        <source>Imp. Gallons</source>
        <translation>Imp. gallons</translation>
    </message>
    <message>
        <source>Litres</source>
        <translation>Liter</translation>
    </message>
    <message>
        <source>Imp. Gallon</source>
        <translation>Imp. gallon</translation>
    </message>
    <message>
        <source>Litre</source>
        <translation>Liter</translation>
    </message>
    <message>
        <source>Miles Per Gallon</source>
        <translation>Mijl per gallon</translation>
    </message>
    <message>
        <source>Miles/Gallon</source>
        <translation>Mijl/gallon</translation>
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
        <translation>Gallons</translation>
    </message>
    <message>
        <source>Gallon</source>
        <translation>Gallon</translation>
    </message>
    <message>
        <source>Gal.</source>
        <translation>Gal.</translation>
    </message>
    <message>
        <source>Mileage</source>
        <translation>Kilometerstand</translation>
    </message>
    <message>
        <source>Odometer</source>
        <translation>Kilometerstand</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>Mijl</translation>
    </message>
    <message>
        <source>Mile</source>
        <translation>Mijl</translation>
    </message>
    <message>
        <source>Mi.</source>
        <translation>Mi.</translation>
    </message>
    <message>
        <source>month/day/year, for example 4/15/25</source>
        <translation>maand/dag/jaar, bijvoorbeeld 4/15/25</translation>
    </message>
    <message>
        <source>day/month/year, for example 15/4/25</source>
        <translation>dag/maand/jaar, bijvoorbeeld 15/4/25</translation>
    </message>
    <message>
        <source>year-month-day, for example 2025-04-15</source>
        <translation>jaar-maand-dag, bijvoorbeeld 2025-04-15</translation>
    </message>
    <message>
        <source>gasoline</source>
        <translation>benzine</translation>
    </message>
    <message>
        <source>diesel</source>
        <translation>diesel</translation>
    </message>
    <message>
        <source>electricity</source>
        <translation>elektriciteit</translation>
    </message>
    <message>
        <source>miles</source>
        <translation>mijl</translation>
    </message>
    <message>
        <source>mile</source>
        <translation>mijl</translation>
    </message>
    <message>
        <source>Kilometres</source>
        <translation>Kilometers</translation>
    </message>
    <message>
        <source>US gallons</source>
        <translation>US-gallons</translation>
    </message>
    <message>
        <source>Imperial gallons</source>
        <translation>Imperial gallons</translation>
    </message>
    <message>
        <source>month/day/year</source>
        <translation>maand/dag/jaar</translation>
    </message>
    <message>
        <source>day/month/year</source>
        <translation>dag/maand/jaar</translation>
    </message>
    <message>
        <source>year-month-day</source>
        <translation>jaar-maand-dag</translation>
    </message>
    <message>
        <source>MPG (US)</source>
        <translation>MPG (VS)</translation>
    </message>
    <message>
        <source>MPG (imperial)</source>
        <translation>MPG (imperial)</translation>
    </message>
    <message>
        <source>January</source>
        <translation>januari</translation>
    </message>
    <message>
        <source>February</source>
        <translation>februari</translation>
    </message>
    <message>
        <source>March</source>
        <translation>maart</translation>
    </message>
    <message>
        <source>April</source>
        <translation>april</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mei</translation>
    </message>
    <message>
        <source>June</source>
        <translation>juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>augustus</translation>
    </message>
    <message>
        <source>September</source>
        <translation>september</translation>
    </message>
    <message>
        <source>October</source>
        <translation>oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>november</translation>
    </message>
    <message>
        <source>December</source>
        <translation>december</translation>
    </message>
    <message>
        <source>February %1 has %2 days.</source>
        <translation>Februari %1 heeft %2 dagen.</translation>
    </message>
    <message>
        <source>%1 has %2 days.</source>
        <translation>%1 heeft %2 dagen.</translation>
    </message>
    <message>
        <source>kilometres</source>
        <translation>kilometer</translation>
    </message>
    <message>
        <source>imperial gallons</source>
        <translation>imperiale gallons</translation>
    </message>
    <message>
        <source>litres</source>
        <translation>liter</translation>
    </message>
    <message>
        <source>The currency symbol may have at most 3 characters.</source>
        <translation>Het valutasymbool mag hoogstens 3 tekens hebben.</translation>
    </message>
    <message>
        <source>The currency symbol may not begin or end with a blank.</source>
        <translation>Het valutasymbool mag niet met een spatie beginnen of eindigen.</translation>
    </message>
    <message>
        <source>The currency symbol may not hold a digit, a double quote or a control character.</source>
        <translation>Het valutasymbool mag geen cijfer, dubbel aanhalingsteken of stuurteken bevatten.</translation>
    </message>
    <message>
        <source>Error loading the units of vehicle %1: </source>
        <translation>Fout bij het laden van de eenheden van voertuig %1: </translation>
    </message>
    <message>
        <source>The units file %1 is damaged: the vehicle is shown in miles, US gallons and dollars until its units are chosen again with Edit... in the vehicle list.</source>
        <translation>Het eenhedenbestand %1 is beschadigd: het voertuig wordt getoond in mijlen, US-gallons en dollars tot de eenheden opnieuw zijn gekozen met Bewerken... in de voertuiglijst.</translation>
    </message>
    <message>
        <source>Tukan Warning</source>
        <translation>Tukan Waarschuwing</translation>
    </message>
    <message>
        <source>Error saving the units of vehicle %1: </source>
        <translation>Fout bij het opslaan van de eenheden van voertuig %1: </translation>
    </message>
    <message>
        <source>A charge shows as: %1,  %2,  %3 at %4,  economy in %5</source>
        <translation>Een laadbeurt verschijnt als: %1,  %2,  %3 à %4,  verbruik in %5</translation>
    </message>
    <message>
        <source>A fill-up of %6 shows as: %1,  %2,  %3 at %4,  economy in %5</source>
        <translation>Een tankbeurt met %6 verschijnt als: %1,  %2,  %3 à %4,  verbruik in %5</translation>
    </message>
    <message>
        <source>A fill-up shows as: %1,  %2,  %3 at %4,  economy in %5</source>
        <translation>Een tankbeurt verschijnt als: %1,  %2,  %3 à %4,  verbruik in %5</translation>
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
        <translation>Tukan Voertuigkeuze</translation>
    </message>
    <message>
        <source>Error loading or setting up Choose Vehicle form: </source>
        <translation>Fout bij het laden of instellen van het formulier Voertuig kiezen: </translation>
    </message>
    <message>
        <source>Vehicle Name</source>
        <translation>Voertuignaam</translation>
    </message>
    <message>
        <source>License #</source>
        <translation>Kenteken</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>Begindatum</translation>
    </message>
    <message>
        <source>Start Mi.</source>
        <translation>Begin Mi.</translation>
    </message>
    <message>
        <source>The vehicle list could not be read whole, so vehicles cannot be added, edited or removed.</source>
        <translation>De voertuiglijst kon niet helemaal worden gelezen, dus voertuigen kunnen niet worden toegevoegd, bewerkt of verwijderd.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Toevoegen...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Bewerken...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Earlier Versions...</source>
        <translation>Eerdere versies...</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Kiezen</translation>
    </message>
    <message>
        <source>This data folder is open read-only (another Tukan holds it), so vehicles cannot be added, edited or removed here.</source>
        <translation>Deze gegevensmap is alleen-lezen geopend (een andere Tukan houdt haar vast), dus hier kunnen geen voertuigen worden toegevoegd, bewerkt of verwijderd.</translation>
    </message>
    <message>
        <source>Error selecting vehicle: </source>
        <translation>Fout bij het kiezen van het voertuig: </translation>
    </message>
    <message>
        <source>Error removing vehicle from list: </source>
        <translation>Fout bij het verwijderen van het voertuig uit de lijst: </translation>
    </message>
    <message>
        <source>Error adding new vehicle: </source>
        <translation>Fout bij het toevoegen van het nieuwe voertuig: </translation>
    </message>
    <message>
        <source>Error changing vehicle: </source>
        <translation>Fout bij het wijzigen van het voertuig: </translation>
    </message>
    <message>
        <source>Tukan:  Edit Vehicle</source>
        <translation>Tukan:  Voertuig bewerken</translation>
    </message>
    <message>
        <source>Tukan:  New Vehicle</source>
        <translation>Tukan:  Nieuw voertuig</translation>
    </message>
    <message>
        <source>Vehicle Name:</source>
        <translation>Voertuignaam:</translation>
    </message>
    <message>
        <source>Vehicle License Plate:</source>
        <translation>Kenteken van het voertuig:</translation>
    </message>
    <message>
        <source>Starting Date:</source>
        <translation>Begindatum:</translation>
    </message>
    <message>
        <source>Starting Mileage:</source>
        <translation>Kilometerstand begin:</translation>
    </message>
    <message>
        <source>The license plate names this vehicle&apos;s data files, so it stays as it is.</source>
        <translation>Het kenteken geeft de gegevensbestanden van dit voertuig hun naam, dus het blijft zoals het is.</translation>
    </message>
    <message>
        <source>Figures already typed are not converted: a new distance or volume reads them in the new unit.</source>
        <translation>Al ingevoerde waarden worden niet omgerekend: een nieuwe afstands- of volume-eenheid leest ze in de nieuwe eenheid.</translation>
    </message>
    <message>
        <source>Guessed from your system&apos;s settings: check them before you enter the vehicle. The starting date and mileage are typed in this style.</source>
        <translation>Afgeleid uit de instellingen van uw systeem: controleer ze voordat u het voertuig invoert. Begindatum en kilometerstand worden in deze vorm getypt.</translation>
    </message>
    <message>
        <source>Error filtering vehicle name input: </source>
        <translation>Fout bij het filteren van de voertuignaam: </translation>
    </message>
    <message>
        <source>Error filtering license plate input: </source>
        <translation>Fout bij het filteren van het kenteken: </translation>
    </message>
    <message>
        <source>Error filtering start date input: </source>
        <translation>Fout bij het filteren van de begindatum: </translation>
    </message>
    <message>
        <source>Error filtering starting mileage input: </source>
        <translation>Fout bij het filteren van de beginstand: </translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Wijzigingen opslaan</translation>
    </message>
    <message>
        <source>Enter New Vehicle</source>
        <translation>Nieuw voertuig invoeren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Error entering new vehicle: </source>
        <translation>Fout bij het invoeren van het nieuwe voertuig: </translation>
    </message>
    <message>
        <source>All information is necessary to enter a new vehicle</source>
        <translation>Alle gegevens zijn nodig om een nieuw voertuig in te voeren</translation>
    </message>
    <message>
        <source>Date is not in a valid format. %1</source>
        <translation>De datum heeft geen geldige notatie. %1</translation>
    </message>
    <message>
        <source>Start mileage is not in a valid format</source>
        <translation>De beginstand heeft geen geldige notatie</translation>
    </message>
    <message>
        <source>Start mileage must be between 0 and 1,000,000 miles</source>
        <translation>De beginstand moet tussen 0 en 1,000,000 mijl liggen</translation>
    </message>
    <message>
        <source>Start mileage must be between 0 and %1 miles</source>
        <translation>De beginstand moet tussen 0 en %1 mijl liggen</translation>
    </message>
    <message>
        <source>Start mileage must be between 0 and %1 km</source>
        <translation>De beginstand moet tussen 0 en %1 km liggen</translation>
    </message>
    <message>
        <source>Date is not in a valid format: type it as %1.</source>
        <translation>De datum heeft geen geldige notatie: typ haar als %1.</translation>
    </message>
    <message>
        <source>Error testing for license plate copy: </source>
        <translation>Fout bij het controleren op een dubbel kenteken: </translation>
    </message>
    <message>
        <source>the vehicle list</source>
        <translation>de voertuiglijst</translation>
    </message>
    <message>
        <source>Error: A vehicle with this license plate has already been entered into the list</source>
        <translation>Fout: er staat al een voertuig met dit kenteken in de lijst</translation>
    </message>
    <message>
        <source>Energy, units, money and number style</source>
        <translation>Energie, eenheden, geld en getalnotatie</translation>
    </message>
    <message>
        <source>Runs on:</source>
        <translation>Rijdt op:</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Afstand:</translation>
    </message>
    <message>
        <source>Fuel volume:</source>
        <translation>Brandstofvolume:</translation>
    </message>
    <message>
        <source>Fuel economy:</source>
        <translation>Brandstofverbruik:</translation>
    </message>
    <message>
        <source>Currency symbol:</source>
        <translation>Valutasymbool:</translation>
    </message>
    <message>
        <source>Currency symbol stands:</source>
        <translation>Het valutasymbool staat:</translation>
    </message>
    <message>
        <source>before the amount</source>
        <translation>vóór het bedrag</translation>
    </message>
    <message>
        <source>after the amount</source>
        <translation>na het bedrag</translation>
    </message>
    <message>
        <source>Numbers are written:</source>
        <translation>Getallen worden geschreven:</translation>
    </message>
    <message>
        <source>Dates are written:</source>
        <translation>Data worden geschreven:</translation>
    </message>
    <message>
        <source>Example of a fill-up in these units</source>
        <translation>Voorbeeld van een tankbeurt in deze eenheden</translation>
    </message>
    <message>
        <source>Economy of %1:</source>
        <translation>Verbruik van %1:</translation>
    </message>
    <message>
        <source>Internal error with vehicle list data: </source>
        <translation>Interne fout in de gegevens van de voertuiglijst: </translation>
    </message>
    <message>
        <source>Error loading vehicle list: </source>
        <translation>Fout bij het laden van de voertuiglijst: </translation>
    </message>
    <message>
        <source>Tukan Error</source>
        <translation>Tukan Fout</translation>
    </message>
    <message>
        <source>TUKAN1VS.DAT holds more than 500 vehicles, the most one list can hold, so only the first 500 are shown and the list cannot be changed. To keep the others, move them to a second data folder: copy TUKAN1VS.DAT and their data files there, delete the extra vehicles&apos; lines from each copy of TUKAN1VS.DAT with a text editor, and start Tukan in that folder.</source>
        <translation>TUKAN1VS.DAT bevat meer dan 500 voertuigen, het maximum dat één lijst kan bevatten, dus alleen de eerste 500 worden getoond en de lijst kan niet worden gewijzigd. Om de andere te houden, verplaatst u ze naar een tweede gegevensmap: kopieer TUKAN1VS.DAT en hun gegevensbestanden daarheen, verwijder met een teksteditor de regels van de overtollige voertuigen uit elke kopie van TUKAN1VS.DAT en start Tukan in die map.</translation>
    </message>
    <message>
        <source>License Plate</source>
        <translation>Kenteken</translation>
    </message>
    <message>
        <source>Next Reminder</source>
        <translation>Volgende herinnering</translation>
    </message>
    <message>
        <source>Delete the highlighted vehicle?</source>
        <translation>Het gemarkeerde voertuig verwijderen?</translation>
    </message>
    <message numerus="yes">
        <source>Its %n attached file stays in the folder %1.</source>
        <comment>Its %n attached files stay in the folder %1.</comment>
        <translation>
            <numerusform>Zijn %n bijgevoegde bestand blijft in de map %1.</numerusform>
            <numerusform>Zijn %n bijgevoegde bestanden blijven in de map %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Tukan Warning</source>
        <translation>Tukan Waarschuwing</translation>
    </message>
    <message>
        <source>show the list as it is now, to choose the vehicle again</source>
        <translation>de lijst tonen zoals hij nu is, om het voertuig opnieuw te kiezen</translation>
    </message>
    <message>
        <source>Note:  To completely remove the vehicle&apos;s files from your hard disk, the data files will also have to be deleted.</source>
        <translation>Opmerking:  om de bestanden van het voertuig helemaal van de schijf te verwijderen, moeten ook de gegevensbestanden worden gewist.</translation>
    </message>
    <message>
        <source>%1 (the vehicle list) was changed by another program after Tukan read it. Both are kept: this change, and the other program&apos;s%2.</source>
        <translation>%1 (de voertuiglijst) is door een ander programma gewijzigd nadat Tukan het las. Beide blijven behouden: deze wijziging en die van het andere programma%2.</translation>
    </message>
    <message>
        <source>License plate as it will be kept</source>
        <translation>Kenteken zoals het wordt bewaard</translation>
    </message>
    <message>
        <source>Kept as %1: a license plate is its letters and digits, in capitals.</source>
        <translation>Bewaard als %1: een kenteken bestaat uit zijn letters en cijfers, in hoofdletters.</translation>
    </message>
</context>
</TS>
