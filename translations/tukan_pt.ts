<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>Attachments</name>
    <message>
        <source>%1 had not loaded whole, so its old content was kept as %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error saving attachments to disk: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type the row first: receipts are attached to a row that holds an entry.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error attaching %1: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a file: only files can be attached.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is %2. Copy it into the data folder all the same?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error copying %1: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error saving %1: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error copying the attached files into %1: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error attaching the imported files: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing attached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No attachments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attached: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Attached: %1 (%n not attached)</source>
        <comment>Attached: %1 (%n not attached)</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>row %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attachments: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files attached to the row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview of the chosen file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder of the vehicle&apos;s attached files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kept in the folder %1 of the data folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attach...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(missing: Find... shows where it is now)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(not a plain file: not opened)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file is attached to this row yet: Attach... adds one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No preview for this kind of file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a program or a script: Tukan does not start it. Save As... puts a copy where you can look at it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The desktop has no program that opens %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved a copy of %1 as %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove %1 from this row?<byte value="xd"/>The file stays in the folder %2, and Undo brings it back to the row.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Receipt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removed %1 from the row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is back in the folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attach Receipt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receipts and photos (*.pdf *.jpg *.jpeg *.png *.heic *.webp);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attach &amp;Receipt...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attac&amp;hments...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service History of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: missing from the folder %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: listed by name, its kind of file is not printed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, page %2: could not be drawn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, page %2 of %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error printing the service history: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Service &amp;History...</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n attachment: %1</source>
        <comment>%n attachments: %1</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Columns</name>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service Performed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mechanic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start [Mi.]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End [Mi.]</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Compare</name>
    <message>
        <source>Chart of the comparison</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cost per month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cost per %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first %1 of %2 vehicles in the table&apos;s order.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amounts in other currencies are not converted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No vehicle has a figure to chart in the period.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error with the comparison: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no vehicle to compare yet: add one with File, Vehicle..., Add....</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tukan: Compare Vehicles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the Comparison</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last 12 months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From a date to a date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only the &amp;ticked vehicles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicles compared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;hart:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first date of the period is not a date. Type the date as %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last date of the period is not a date. Type the date as %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The period ends before it starts: type the earlier date first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error comparing vehicles: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorted by %1, highest first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorted by %1, lowest first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error exporting the comparison: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>May</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jul</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gasoline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>maintenance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>insurance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DMV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>purchase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>other expenses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Economy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Economy (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second Energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second Economy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second Fuel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insurance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purchase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cost/%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cost/Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Totals in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Totals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance and economy come from the period&apos;s fill-ups; cost per month counts the months from a vehicle&apos;s start date where it falls in the period.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The vehicles measure in different units: the columns in %1, %2 and %3 convert each vehicle&apos;s figures, and the totals are in them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n vehicle runs on an energy not measured in %1: its amount and economy are not converted.</source>
        <comment>%n vehicles run on an energy not measured in %1: their amounts and economies are not converted.</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The vehicles pay in %1: amounts are never converted, so each currency has a totals line of its own.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 stands where a vehicle has no entry in the period (%n vehicle has none).</source>
        <comment>%1 stands where a vehicle has no entry in the period (%n vehicles have none).</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Tables that could not be read whole count only what was read: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ranked by %1 across %2: amounts in different currencies are not converted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ranked by %1 in the common units (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ranked by cost per %1 in the common units.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle Comparison %1 to %2.csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Economy Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second Energy Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second Economy Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cost per Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cost per Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle Comparison: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printed at %1 pt instead of %2 pt to fit every figure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error printing the comparison: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Illegal function call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bad file name or number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File already open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device I/O error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File already exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bad file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk not ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Graphs</name>
    <message>
        <source>The file &quot;TUKAN1XF.DAT&quot; is not in the working directory, so there is no vehicle to show.  Start Tukan&apos;s graphs from Tukan&apos;s &quot;Graphs...&quot; menu entry.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;TUKAN1XF.DAT&quot; cannot be read, so there is no vehicle to show: %1 (Error #%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The gasoline table (%1) cannot be read and is left out: %2 (Error #%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The maintenance table (%1) cannot be read and is left out: %2 (Error #%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The insurance table (%1) cannot be read and is left out: %2 (Error #%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The DMV table (%1) cannot be read and is left out: %2 (Error #%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The purchase table (%1) cannot be read and is left out: %2 (Error #%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The other expenses table (%1) cannot be read and is left out: %2 (Error #%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monthly costs by category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yearly totals by category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miles per gallon per fill-up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Price per gallon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cost per mile per fill-up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cumulative cost of ownership</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 per fill-up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Price per imp. gallon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Price per litre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cost per km per fill-up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miles per gallon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dollars per gallon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dollars per mile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dollars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cost (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2 to %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tukan Graphs: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Chart:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First date shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>first date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last date shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>last date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;Image...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value under the pointer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What the chart leaves out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The date in &quot;%1&quot; is not a valid date (month/day/year).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tukan Graphs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No data (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2: %3   (all categories: %4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill-ups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dates with costs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Worst %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The image could not be saved to &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n row dated before %1 or after %2 is left out.</source>
        <comment>%n rows dated before %1 or after %2 are left out.</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>By year: the dates span more than %1 years, too many months for one chart.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Tukan Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contents of the manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Forward &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> F&amp;ind: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result of the last find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h1&gt;Tukan Help&lt;/h1&gt;&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; cannot be opened.  It belongs in the same folder as the program &lt;tt&gt;tukan&lt;/tt&gt;.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Not found</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Earlier Versions of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Earlier versions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replaced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows changed since the version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No earlier version of %1 has been kept yet. Each save keeps the one it replaces in %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each save of %1 kept the one it replaced, in %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This version cannot be read any more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error restoring an earlier version: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error showing earlier versions: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The table has unsaved edits, which the earlier version replaces.<byte value="xd"/>Save them first?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Earlier Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The earlier version is in the grid now. Save Data writes it; the table it replaces stays among the earlier versions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ea&amp;rlier Versions...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the same as now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 since</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2 since</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2, %3 since</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This version holds the same rows as now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>~ %1
  now %2
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the vehicle list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>show the list as it is now</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n added</source>
        <comment>%n added</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n removed</source>
        <comment>%n removed</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changed</source>
        <comment>%n changed</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>About Tukan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tukan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tukan keyboard filter error: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error filling table: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>).  Press `Yes&apos; to continue, or `No&apos; to terminate Tukan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; has no cell to go to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; - %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These cells were not pasted and keep what they held:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error copying cells: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error clearing cells: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error pasting cells: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error while preparing to sort table: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gasoline For %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maintenance For %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insurance Expenses For %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DMV Expenses For %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purchase Expenses For  %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other Expenses For %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error setting gasoline table: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error setting Maintenance table: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error setting Insurance table: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error setting DMV table: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error setting purchase table: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error setting `Other Expenses&apos; table: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is before %2&apos;s start date %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type the date as %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: Invalid number format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error testing format of input: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error with internal data storage: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>). Press `Yes&apos; to continue, or `No&apos; to terminate Tukan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error loading Choose Vehicle form: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error adding new vehicle: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error with setup form: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error while saving data: </source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Saved %n row of %1&apos;s gasoline table at %2</source>
        <comment>Saved %n rows of %1&apos;s gasoline table at %2</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n row of %1&apos;s maintenance table at %2</source>
        <comment>Saved %n rows of %1&apos;s maintenance table at %2</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n row of %1&apos;s insurance table at %2</source>
        <comment>Saved %n rows of %1&apos;s insurance table at %2</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n row of %1&apos;s DMV table at %2</source>
        <comment>Saved %n rows of %1&apos;s DMV table at %2</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n row of %1&apos;s purchase table at %2</source>
        <comment>Saved %n rows of %1&apos;s purchase table at %2</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n row of %1&apos;s other expenses table at %2</source>
        <comment>Saved %n rows of %1&apos;s other expenses table at %2</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n row of %1&apos;s  table at %2</source>
        <comment>Saved %n rows of %1&apos;s  table at %2</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Tukan on-screen button error: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error deleting row: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the highlighted row?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tukan Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maint.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insur.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DMV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purchase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Vehicle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recalculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Vehicle...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Setup...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Gasoline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Maintenance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Insurance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;DMV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Purchase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Other Expenses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Analyze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sort Table...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;tatistics...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Graphs...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reminders...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tukan Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error setting window: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table Filler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tukan: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error setting column widths: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error saving column widths to array: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error resizing Tukan: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error adjusting columns: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error adjusting column widths: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome to Tukan, the logbook of what your vehicles cost to run.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add your first vehicle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kept your costs in another logbook app? Add the vehicle first, then File → Import History... brings that history in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;a href=&quot;getting-started&quot;&gt;Read the first steps in the manual&lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diesel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;artial Fill-Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Missed Fill-Up Before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error marking the fill-up: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put the cursor on a fill-up to mark it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1 is marked as a partial fill-up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1 is no longer marked as a partial fill-up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1 is marked: a fill-up before it was missed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1 is no longer marked as following a missed fill-up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>partial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>missed before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A partial fill-up: no economy of its own; its fuel counts toward the next full fill-up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A fill-up before this one was not logged: this fill-up shows no economy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No economy: a fill-up was not logged before the partial fill-ups ahead of this one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Economy since the last full fill-up, with the fuel of %n partial fill-up.</source>
        <comment>Economy since the last full fill-up, with the fuel of %n partial fill-ups.</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%2 For %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error setting second energy table: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 is below %3 %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Saved %n row of %1&apos;s %3 table at %2</source>
        <comment>Saved %n rows of %1&apos;s %3 table at %2</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Compare Vehicles...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>Error accessing file `%1&apos;: %2 (Error #%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tukan Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t find Tukan&apos;s help file &quot;TUKAN1.HLP&quot;.  Please be sure that it exists in the same directory as the other Tukan files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t seem to be able to open the Help file by this method.  Please press F1 instead.  (Error #%1%2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Error: Tukan&apos;s graphing program, tukang1, is not installed.  Tukan looked for it where its package installs it, %2.  Install Tukan&apos;s package again (sudo apt install ./tukan_*_amd64.deb), or, in a build from Tukan&apos;s sources, build everything (scripts/build.sh) so that tukang1 lies beside tukan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: Tukan&apos;s graphing program, tukang1, is not installed.  Tukan looked for it in its own folder, %1, and where its package installs it, %2.  Install Tukan&apos;s package again (sudo apt install ./tukan_*_amd64.deb), or, in a build from Tukan&apos;s sources, build everything (scripts/build.sh) so that tukang1 lies beside tukan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  The %1 in the data folder, %2, was not started: Tukan never runs a program from the data folder, which a sync tool or another computer may have put there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tukan Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error loading graphing module, `TUKANG1.EXE&apos;: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maintenance Data For: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insurance Expenses For: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DMV Expenses For: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purchase Expenses For: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>`Other&apos; Expenses For: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer cancellation or error.  Cancelling print request...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>).  Cancelling print request.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected font, %1,is invalid for the selected printer.  Will attempt to use `Roman&apos; font...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tukan Printing Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>`Roman&apos; font is invalid for selected printer.  Will use printer&apos;s default font.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Gasoline] Data For: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Reminders</name>
    <message>
        <source>%1 km</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 mile</source>
        <comment>%1 miles</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>no mileage yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>done %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not scheduled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>due now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>overdue by %1 / %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>overdue by %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>due today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>due in %1 / %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>due in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in %1 / %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n month</source>
        <comment>%n months</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>every %1 or %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>every %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the reminder line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 — Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tukan Reminder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is due:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is due</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its table:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>or at mileage:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due mileage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeats every (months):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat every months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>or (%1):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat every %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed schedule: the next due counts from the last due, not from when it was done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due soon within (days):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due soon within days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due soon within %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tukan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tukan Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type what is due, as: Oil change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type the due date as %1, as %2, or leave it empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type the due mileage as a number of %1, as 25000, or leave it empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type how many months apart as a whole number from 0 to 1200, as 6, or leave it empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type how many %1 apart as a number, as 5000, or leave it empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type the days of the due-soon window as a whole number from 0 to 3660, as 30, or leave it empty for the setup&apos;s %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type the %1 of the due-soon window as a number, as 500, or leave it empty for the setup&apos;s %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give a due date, a due mileage or how often it repeats, so that the reminder knows when it is due.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type the days of the due-soon window as a whole number from 0 to 3660, as 30.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type the miles of the due-soon window as a number, as 500.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error saving reminder defaults to disk: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be read whole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(reminders damaged)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 in record %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be read whole (%2): the reminders before the fault are shown, and a change keeps the old file as a backup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error saving reminders to disk: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 had not loaded whole, so its old content was kept as %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error removing the vehicle&apos;s reminders: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error with reminders form: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current mileage: %1, on %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tukan Reminders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current mileage:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current mileage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error preparing the reminder&apos;s row: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The table has no free row for `%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error marking a reminder done: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark the reminder `%1&apos; done on %2 at %3 %4?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark the reminder `%1&apos; done on %2?</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n day</source>
        <comment>%n days</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n week</source>
        <comment>%n weeks</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n year</source>
        <comment>%n years</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 %2 (and %n more)</source>
        <comment>%1 %2 (and %n more)</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Due [Mileage]</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Setup</name>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language of the interface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As the desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shown from the next start of Tukan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Font...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Font Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Font Size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tukan Advanced Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error loading Advanced Setup form: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These settings have been called &quot;Advanced&quot;, because careless settings can cause problems with Tukan.  Press &quot;F1&quot; for help and information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current printer font name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current printer font size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On-Screen Table Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current table font name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current table font size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Maximum Number of Rows in Tables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Number of Rows:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current number of rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Number of Rows:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New number of rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error filtering new rows entry: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore &quot;Factory&quot; Defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error setting table font: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error setting printer font: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type the number of rows in digits, for example 500</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The minimum number of rows is 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The maximum number of rows is 2000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error setting new rows: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error saving advanced setup settings to disk: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error loading default setup data: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error loading advanced setup data: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error loading column widths: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>).  Will use default settings instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tukan Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error loading Setup form: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Vehicle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last &quot;Save Data&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gasoline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insurance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DMV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purchase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Other&quot; Expenses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due soon within</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminders due soon within days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>days or</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced Settings...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tukan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error loading default data: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error setting color: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error saving column widths to disk: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error saving settings to disk: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminders due soon within %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SharedFolder</name>
    <message>
        <source>The lock file %1 had been deleted from this data folder while Tukan was using it (a sync tool may have done so). Tukan has put it back, so that a Tukan started here finds the folder in use.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This data folder is read-only: Tukan may not write there (%1):<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>Open it read-only (nothing can be saved), or quit?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Read-Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another Tukan (%1) is using this data folder:<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>Its lock was written %3 ago on another computer, so this one cannot tell whether that Tukan still runs. Open the folder read-only (nothing can be saved), take it over, or quit?<byte value="xd"/><byte value="xd"/>Take over only when that Tukan has ended: two Tukans saving into one folder replace each other&apos;s changes. A lock not written for a day is taken over without asking.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take Over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another Tukan is using this data folder:<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Open it read-only (nothing can be saved), or quit?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another Tukan (%1) is using this data folder:<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>Open it read-only (nothing can be saved), or quit?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another Tukan (%1) took over this data folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, so nothing was saved.<byte value="xd"/>To save here, quit this Tukan, end the other one, and start Tukan again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nothing new</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be merged into %2: %3 (Error # %4). It stays beside it, and the next start tries again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 stays as it is; its copy %2 is kept in the history.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merged %1 into %2 (%3); the copy is kept in the history.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your unsaved edits are merged with it when you save.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2) was changed by another program after Tukan read it, and %n row was changed both there and here.<byte value="xd"/><byte value="xd"/>Keep Both: save the changes of both, with both versions of that row.<byte value="xd"/>Choose...: show that row side by side, to choose.<byte value="xd"/>Reload: %3.<byte value="xd"/>Cancel: save nothing now.</source>
        <comment>%1 (%2) was changed by another program after Tukan read it, and %n rows were changed both there and here.<byte value="xd"/><byte value="xd"/>Keep Both: save the changes of both, with both versions of those rows.<byte value="xd"/>Choose...: show those rows side by side, to choose.<byte value="xd"/>Reload: %3.<byte value="xd"/>Cancel: save nothing now.</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Keep Both</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was changed by another program after Tukan read it. Choose what to keep of each row changed both there and here:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Here (not saved yet)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved by the other program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>merged with the changes another program saved meanwhile (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Tukan Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error starting Tukan: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error loading default settings: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Error starting statistics form: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error recalculating statistics: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recalculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error switching statistics tables: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error with summary line eliminator: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error setting line eliminator: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error with statistics form: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source># of Entries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Avg. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> High </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Low </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer cancellation or error.  Cancelling print request...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other Expenses:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics for: %1, License Plate %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printed at %1 pt instead of %2 pt to fit every figure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting Date: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ending Date: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Months: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annual History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Fillup&quot; Stats:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error printing statistics: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error preparing to print: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected printer font: %1, is invalid for this printer.  Will attempt to use `Roman&apos;...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>`Roman&apos; font is invalid for this printer.  Will use printer&apos;s default font.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left out of the totals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ending year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ending year - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tukan Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (the worst)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (the best)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculating Statistics...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percent finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ending Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error with Ending Date key filter: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Months:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overall Summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count %1 in the summary totals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annual History year of column %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count %1 in the annual history totals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total # of Entries:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avg./ Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avg./Month:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avg./Week:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avg.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annual History %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error calculating statistics for Insurance:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error calculating statistics for DMV Charges:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error calculating statistics for Purchase Expenses:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error calculating statistics for Other Expenses:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tukan error calculating dates &amp; mileages: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A starting date must be entered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>And ending date must be entered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A starting mileage must be entered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An ending mileage must be entered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting mileage is not in a valid format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting date is not in a valid format. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ending mileage is not in a valid format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ending date is not in a valid format. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ending date must succeed starting date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ending mileage must succeed starting mileage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error testing range constraints: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error attempting to determine ending mileage: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error calculating gasoline statistics: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error calculating maintenance statistics: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error tabulating summary table: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error calculating annual history: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maintenance:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insurance:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DMV:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purchase:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Totals:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share of the energy cost: %1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 share of the energy cost in percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: Total # of Entries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error calculating second energy statistics: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total [$]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avg.[$]/Yr.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avg.[$]/Mo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avg.[$]/Wk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avg.[$]/[Mi.]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total [Gallons]:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avg. [Gallons]/Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting [Mileage]: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ending [Mileage]: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total [Miles]: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Gallons] of [Gasoline] Used:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avg. [Gallons]/Year:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avg. [Gallons]/Mo.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avg. [Gallons]/Wk.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Miles/Gallon]:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cost/[Mile]:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cost/[Gallon]:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[MPG]: the lower figure is the better one, so High is the worst fill-up and Low the best.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows outside the range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Include Them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Gasoline]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting [Mileage]:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ending [Mileage]:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total [Miles]:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avg. [Miles] Per Year:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avg. [Miles] Per Month:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avg. [Miles] Per Week:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Both energies: Cost Per [Mile]:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Both energies: Cost Per [Mile]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Gasoline]: Total # of Entries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Gallons] Used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Gallons] Used: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Miles Per Gallon]:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cost Per [Mile]:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cost Per [Gallon]:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>maintenance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>insurance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DMV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>purchase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>other expense</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>before the start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>after the last fill-up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>after the ending date</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n %1 row %2 is outside the range</source>
        <comment>%n %1 rows %2 are outside the range</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>[Gasoline]:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avg. [$]/Yr.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avg. [$]/Mo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avg. [$]/Wk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avg. [$]/[Mi.]</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Storage</name>
    <message>
        <source>Error saving `last saved&apos; data to disk: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error loading `last saved&apos; data: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error loading `last saved&apos; vehicle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error loading data: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds more than %2 rows: only the first %2 are shown, and saving keeps the whole file as a backup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error saving data to disk: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the table shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 had not loaded whole, so its old content was kept as %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tukan Caution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data has changed but has not been saved.<byte value="xd"/>Save the changes before exiting?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tukan Warning</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tables</name>
    <message>
        <source>Gasoline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insurance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DMV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purchase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tools</name>
    <message>
        <source>Error testing filler data: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Total Cost&quot; has not been entered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Cost entry is in an invalid format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Starting Date&quot; has not been entered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting Date is invalid. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: Starting date precedes starting date of vehicle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Number of Months&quot; has not been entered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of months is in an invalid format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Divide expense into %1 months?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tukan Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of months must be greater than one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error:  Number of rows necessary for this data exceeds the number of available rows in the table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error creating filler data: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data not entered into table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>).  Data not entered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table Filler Error: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>).  Will re-load origional data...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Mileage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Mileage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gallons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cost Per Gallon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miles Per Gallon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cost Per Mile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mileage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service Performed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mechanic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort Maintenance Table By:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort Insurance Table By:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort DMV Expenses Table By:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort Purchase Expenses Table By:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort `Other Expenses&apos; Table By:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorted by %1, descending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorted by %1, ascending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error while preparing to sort table: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note:  One or more of the dates is in an invalid format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note:  One or more of the numbers is in an invalid format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>).  Table not sorted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error during sorting: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>).  Will restore previous data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error preparing for sorting: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>).  Table not sorted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data has changed and has not been saved (and will be lost if it isn&apos;t).  Save the changes first?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tukan Table Sorter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error setting up sorting form: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descending Sort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ascending Sort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error with table sorter: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tukan Table Filler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expense Description:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Cost:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Months:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monthly Expense:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monthly Expense</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Data Into Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table Filler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error filtering input: %1 (Error #%2%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort [Gasoline] Table By:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message>
        <source>Tukan:  Export to CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All six tables and the reminders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only rows dated from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m/d/yyyy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark the files as UTF-8 for spreadsheets (byte-order mark)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the attached receipts into a folder beside them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error exporting tables: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: Invalid date format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no folder %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tukan Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tukan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tukan:  Import History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoding of the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field separator of the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimal mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point (12.5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comma (12,5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance unit of the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume unit of the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle in the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Separator:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimal mark:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date order:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distances in:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volumes in:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle in the file:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Categories go to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column of the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What the import would do</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What the import converts into the vehicle&apos;s units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(choose: the dates fit both)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month first (m/d/y)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day first (d/m/y)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(none)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error reading the file: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source lines (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 new rows (%2 with a warning), %3 already in the tables, %4 skipped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Choose the date order: the file&apos;s dates fit both.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> The file does not name its units: check them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error importing history: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tukan:  Import Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report of the import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error saving the report: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Becomes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Why</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error importing history from `%1&apos;: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a file that can be imported: only regular files can.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is too large to be a logbook&apos;s export.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import History...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export to CSV...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>Gasoline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diesel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electricity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imp. Gal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imp. Gallons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Litres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imp. Gallon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Litre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miles Per Gallon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miles/Gallon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MPG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M.P.G.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gallons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gallon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mileage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odometer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mi.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>month/day/year, for example 4/15/25</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>day/month/year, for example 15/4/25</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>year-month-day, for example 2025-04-15</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gasoline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>diesel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>electricity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>miles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kilometres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>US gallons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imperial gallons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>month/day/year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>day/month/year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>year-month-day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MPG (US)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MPG (imperial)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>January</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>February</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>March</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>April</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>May</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>June</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>July</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>August</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>September</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>October</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>November</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>December</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>February %1 has %2 days.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has %2 days.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Vehicles</name>
    <message>
        <source>Tukan Vehicle Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error loading or setting up Choose Vehicle form: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>License #</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Mi.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The vehicle list could not be read whole, so vehicles cannot be added, edited or removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Earlier Versions...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This data folder is open read-only (another Tukan holds it), so vehicles cannot be added, edited or removed here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error selecting vehicle: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error removing vehicle from list: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error adding new vehicle: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error changing vehicle: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tukan:  Edit Vehicle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tukan:  New Vehicle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle License Plate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting Mileage:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The license plate names this vehicle&apos;s data files, so it stays as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Figures already typed are not converted: a new distance or volume reads them in the new unit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guessed from your system&apos;s settings: check them before you enter the vehicle. The starting date and mileage are typed in this style.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error filtering vehicle name input: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error filtering license plate input: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error filtering start date input: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error filtering starting mileage input: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter New Vehicle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error entering new vehicle: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All information is necessary to enter a new vehicle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date is not in a valid format. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start mileage is not in a valid format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start mileage must be between 0 and 1,000,000 miles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start mileage must be between 0 and %1 miles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start mileage must be between 0 and %1 km</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date is not in a valid format: type it as %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error testing for license plate copy: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the vehicle list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>read the list as it is now and add this vehicle to it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: A vehicle with this license plate has already been entered into the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy, units, money and number style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Runs on:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuel volume:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuel economy:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currency symbol:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currency symbol stands:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>before the amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>after the amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numbers are written:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dates are written:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Example of a fill-up in these units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Economy of %1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal error with vehicle list data: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error loading vehicle list: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tukan Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TUKAN1VS.DAT holds more than 500 vehicles, the most one list can hold, so only the first 500 are shown and the list cannot be changed. To keep the others, move them to a second data folder: copy TUKAN1VS.DAT and their data files there, delete the extra vehicles&apos; lines from each copy of TUKAN1VS.DAT with a text editor, and start Tukan in that folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>License Plate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Reminder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the highlighted vehicle?</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Its %n attached file stays in the folder %1.</source>
        <comment>Its %n attached files stay in the folder %1.</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Tukan Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>show the list as it is now, to choose the vehicle again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note:  To completely remove the vehicle&apos;s files from your hard disk, the data files will also have to be deleted.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
