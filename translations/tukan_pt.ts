<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>Attachments</name>
    <message>
        <source>%1 had not loaded whole, so its old content was kept as %2.</source>
        <translation>%1 não tinha sido carregado por inteiro, então seu conteúdo antigo foi guardado como %2.</translation>
    </message>
    <message>
        <source>Error saving attachments to disk: </source>
        <translation>Erro ao salvar os anexos: </translation>
    </message>
    <message>
        <source>Type the row first: receipts are attached to a row that holds an entry.</source>
        <translation>Digite a linha primeiro: os comprovantes são anexados a uma linha que tem um lançamento.</translation>
    </message>
    <message>
        <source>Error attaching %1: </source>
        <translation>Erro ao anexar %1: </translation>
    </message>
    <message>
        <source>%1 is not a file: only files can be attached.</source>
        <translation>%1 não é um arquivo: só arquivos podem ser anexados.</translation>
    </message>
    <message>
        <source>%1 is %2. Copy it into the data folder all the same?</source>
        <translation>%1 é %2. Copiar mesmo assim para a pasta de dados?</translation>
    </message>
    <message>
        <source>Error copying %1: </source>
        <translation>Erro ao copiar %1: </translation>
    </message>
    <message>
        <source>Error saving %1: </source>
        <translation>Erro ao salvar %1: </translation>
    </message>
    <message>
        <source>Error copying the attached files into %1: </source>
        <translation>Erro ao copiar os arquivos anexados para %1: </translation>
    </message>
    <message>
        <source>Error attaching the imported files: </source>
        <translation>Erro ao anexar os arquivos importados: </translation>
    </message>
    <message>
        <source>Nothing attached</source>
        <translation>Nada anexado</translation>
    </message>
    <message>
        <source>No attachments</source>
        <translation>Nenhum anexo</translation>
    </message>
    <message>
        <source>Attached: %1</source>
        <translation>Anexado: %1</translation>
    </message>
    <message numerus="yes">
        <source>Attached: %1 (%n not attached)</source>
        <comment>Attached: %1 (%n not attached)</comment>
        <translation>
            <numerusform>Anexado: %1 (%n não anexado)</numerusform>
            <numerusform>Anexado: %1 (%n não anexados)</numerusform>
        </translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>linha %1</translation>
    </message>
    <message>
        <source>Attachments: %1</source>
        <translation>Anexos: %1</translation>
    </message>
    <message>
        <source>Files attached to the row</source>
        <translation>Arquivos anexados à linha</translation>
    </message>
    <message>
        <source>Preview of the chosen file</source>
        <translation>Prévia do arquivo escolhido</translation>
    </message>
    <message>
        <source>Folder of the vehicle&apos;s attached files</source>
        <translation>Pasta dos arquivos anexados do veículo</translation>
    </message>
    <message>
        <source>Kept in the folder %1 of the data folder.</source>
        <translation>Guardado na pasta %1 da pasta de dados.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Salvar como...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Find...</source>
        <translation>Localizar...</translation>
    </message>
    <message>
        <source>Attach...</source>
        <translation>Anexar...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>(missing: Find... shows where it is now)</source>
        <translation>(faltando: Localizar... mostra onde está agora)</translation>
    </message>
    <message>
        <source>(not a plain file: not opened)</source>
        <translation>(não é um arquivo comum: não aberto)</translation>
    </message>
    <message>
        <source>No file is attached to this row yet: Attach... adds one.</source>
        <translation>Nenhum arquivo está anexado a esta linha ainda: Anexar... adiciona um.</translation>
    </message>
    <message>
        <source>No preview</source>
        <translation>Sem prévia</translation>
    </message>
    <message>
        <source>No preview for this kind of file</source>
        <translation>Sem prévia para este tipo de arquivo</translation>
    </message>
    <message>
        <source>%1 is a program or a script: Tukan does not start it. Save As... puts a copy where you can look at it.</source>
        <translation>%1 é um programa ou script: o Tukan não o executa. Salvar como... põe uma cópia onde você pode vê-la.</translation>
    </message>
    <message>
        <source>The desktop has no program that opens %1.</source>
        <translation>A área de trabalho não tem nenhum programa que abra %1.</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>%1 aberto</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>Saved a copy of %1 as %2</source>
        <translation>Cópia de %1 salva como %2</translation>
    </message>
    <message>
        <source>Remove %1 from this row?<byte value="xd"/>The file stays in the folder %2, and Undo brings it back to the row.</source>
        <translation>Remover %1 desta linha?
O arquivo fica na pasta %2, e Desfazer o traz de volta à linha.</translation>
    </message>
    <message>
        <source>Remove Receipt</source>
        <translation>Remover comprovante</translation>
    </message>
    <message>
        <source>Removed %1 from the row</source>
        <translation>%1 removido da linha</translation>
    </message>
    <message>
        <source>Find %1</source>
        <translation>Localizar %1</translation>
    </message>
    <message>
        <source>%1 is back in the folder</source>
        <translation>%1 está de volta na pasta</translation>
    </message>
    <message>
        <source>Attach Receipt</source>
        <translation>Anexar comprovante</translation>
    </message>
    <message>
        <source>Receipts and photos (*.pdf *.jpg *.jpeg *.png *.heic *.webp);;All files (*)</source>
        <translation>Comprovantes e fotos (*.pdf *.jpg *.jpeg *.png *.heic *.webp);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Attach &amp;Receipt...</source>
        <translation>Anexar &amp;comprovante...</translation>
    </message>
    <message>
        <source>Attac&amp;hments...</source>
        <translation>A&amp;nexos...</translation>
    </message>
    <message>
        <source>Service History of %1</source>
        <translation>Histórico de revisões de %1</translation>
    </message>
    <message>
        <source>%1: missing from the folder %2</source>
        <translation>%1: faltando na pasta %2</translation>
    </message>
    <message>
        <source>%1: listed by name, its kind of file is not printed</source>
        <translation>%1: listado pelo nome, este tipo de arquivo não é impresso</translation>
    </message>
    <message>
        <source>%1, page %2: could not be drawn</source>
        <translation>%1, página %2: não foi possível desenhar</translation>
    </message>
    <message>
        <source>%1, page %2 of %3</source>
        <translation>%1, página %2 de %3</translation>
    </message>
    <message>
        <source>Error printing the service history: </source>
        <translation>Erro ao imprimir o histórico de revisões: </translation>
    </message>
    <message>
        <source>Print Service &amp;History...</source>
        <translation>Imprimir histórico de &amp;revisões...</translation>
    </message>
    <message numerus="yes">
        <source>%n attachment: %1</source>
        <comment>%n attachments: %1</comment>
        <translation>
            <numerusform>%n anexo: %1</numerusform>
            <numerusform>%n anexos: %1</numerusform>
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
        <translation>Observações</translation>
    </message>
    <message>
        <source>Service Performed</source>
        <translation>Serviço realizado</translation>
    </message>
    <message>
        <source>Mechanic</source>
        <translation>Oficina</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Custo</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Start [Mi.]</source>
        <translation>Início [Mi.]</translation>
    </message>
    <message>
        <source>End [Mi.]</source>
        <translation>Fim [Mi.]</translation>
    </message>
</context>
<context>
    <name>Compare</name>
    <message>
        <source>Chart of the comparison</source>
        <translation>Gráfico da comparação</translation>
    </message>
    <message>
        <source>Cost per month</source>
        <translation>Custo por mês</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Cost per %1</source>
        <translation>Custo por %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The first %1 of %2 vehicles in the table&apos;s order.</source>
        <translation>Os primeiros %1 de %2 veículos na ordem da tabela.</translation>
    </message>
    <message>
        <source>Amounts in other currencies are not converted.</source>
        <translation>Valores em outras moedas não são convertidos.</translation>
    </message>
    <message>
        <source>No vehicle has a figure to chart in the period.</source>
        <translation>Nenhum veículo tem um valor para mostrar no período.</translation>
    </message>
    <message>
        <source>Error with the comparison: </source>
        <translation>Erro na comparação: </translation>
    </message>
    <message>
        <source>There is no vehicle to compare yet: add one with File, Vehicle..., Add....</source>
        <translation>Ainda não há nenhum veículo para comparar: adicione um com Arquivo, Veículo..., Adicionar....</translation>
    </message>
    <message>
        <source>Tukan: Compare Vehicles</source>
        <translation>Tukan: Comparar veículos</translation>
    </message>
    <message>
        <source>Export the Comparison</source>
        <translation>Exportar a comparação</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Arquivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation>&amp;Período:</translation>
    </message>
    <message>
        <source>The last 12 months</source>
        <translation>Os últimos 12 meses</translation>
    </message>
    <message>
        <source>A year</source>
        <translation>Um ano</translation>
    </message>
    <message>
        <source>From a date to a date</source>
        <translation>De uma data a outra</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Até</translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Only the &amp;ticked vehicles</source>
        <translation>Só os veículos &amp;marcados</translation>
    </message>
    <message>
        <source>Vehicles compared</source>
        <translation>Veículos comparados</translation>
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
        <translation>Fechar</translation>
    </message>
    <message>
        <source>The first date of the period is not a date. Type the date as %1.</source>
        <translation>A primeira data do período não é uma data. Digite a data como %1.</translation>
    </message>
    <message>
        <source>The last date of the period is not a date. Type the date as %1.</source>
        <translation>A última data do período não é uma data. Digite a data como %1.</translation>
    </message>
    <message>
        <source>The period ends before it starts: type the earlier date first.</source>
        <translation>O período termina antes de começar: digite primeiro a data anterior.</translation>
    </message>
    <message>
        <source>Error comparing vehicles: </source>
        <translation>Erro ao comparar os veículos: </translation>
    </message>
    <message>
        <source>Sorted by %1, highest first</source>
        <translation>Ordenado por %1, do maior</translation>
    </message>
    <message>
        <source>Sorted by %1, lowest first</source>
        <translation>Ordenado por %1, do menor</translation>
    </message>
    <message>
        <source>Error exporting the comparison: </source>
        <translation>Erro ao exportar a comparação: </translation>
    </message>
    <message>
        <source>Jan</source>
        <translation>jan</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>fev</translation>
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
        <translation>mai</translation>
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
        <translation>set</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>out</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>nov</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>dez</translation>
    </message>
    <message>
        <source>DMV</source>
        <translation>licenciamento</translation>
    </message>
    <message>
        <source>Vehicle</source>
        <translation>Veículo</translation>
    </message>
    <message>
        <source>Plate</source>
        <translation>Placa</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distância</translation>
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
        <translation>Distância (%1)</translation>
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
        <translation>Combustível</translation>
    </message>
    <message>
        <source>Second Energy</source>
        <translation>Segunda energia</translation>
    </message>
    <message>
        <source>Second Economy</source>
        <translation>Segundo consumo</translation>
    </message>
    <message>
        <source>Second Fuel</source>
        <translation>Segundo combustível</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Manutenção</translation>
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
        <translation>Outros</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Cost/%1</source>
        <translation>Custo/%1</translation>
    </message>
    <message>
        <source>Cost/Month</source>
        <translation>Custo/mês</translation>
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
        <translation>Totais em %1</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Totais</translation>
    </message>
    <message>
        <source>Distance and economy come from the period&apos;s fill-ups; cost per month counts the months from a vehicle&apos;s start date where it falls in the period.</source>
        <translation>A distância e o consumo vêm dos abastecimentos do período; o custo por mês conta os meses desde a data inicial de um veículo quando ela cai no período.</translation>
    </message>
    <message>
        <source>The vehicles measure in different units: the columns in %1, %2 and %3 convert each vehicle&apos;s figures, and the totals are in them.</source>
        <translation>Os veículos medem em unidades diferentes: as colunas em %1, %2 e %3 convertem os valores de cada veículo, e os totais estão nelas.</translation>
    </message>
    <message numerus="yes">
        <source>%n vehicle runs on an energy not measured in %1: its amount and economy are not converted.</source>
        <comment>%n vehicles run on an energy not measured in %1: their amounts and economies are not converted.</comment>
        <translation>
            <numerusform>%n veículo usa uma energia que não se mede em %1: sua quantidade e seu consumo não são convertidos.</numerusform>
            <numerusform>%n veículos usam uma energia que não se mede em %1: suas quantidades e consumos não são convertidos.</numerusform>
        </translation>
    </message>
    <message>
        <source>The vehicles pay in %1: amounts are never converted, so each currency has a totals line of its own.</source>
        <translation>Os veículos pagam em %1: os valores nunca são convertidos, então cada moeda tem sua própria linha de totais.</translation>
    </message>
    <message numerus="yes">
        <source>%1 stands where a vehicle has no entry in the period (%n vehicle has none).</source>
        <comment>%1 stands where a vehicle has no entry in the period (%n vehicles have none).</comment>
        <translation>
            <numerusform>%1 aparece onde um veículo não tem lançamento no período (%n veículo não tem nenhum).</numerusform>
            <numerusform>%1 aparece onde um veículo não tem lançamento no período (%n veículos não têm nenhum).</numerusform>
        </translation>
    </message>
    <message>
        <source>Tables that could not be read whole count only what was read: %1.</source>
        <translation>As tabelas que não puderam ser lidas por inteiro contam só o que foi lido: %1.</translation>
    </message>
    <message>
        <source>Ranked by %1 across %2: amounts in different currencies are not converted.</source>
        <translation>Classificado por %1 entre %2: valores em moedas diferentes não são convertidos.</translation>
    </message>
    <message>
        <source>Ranked by %1 in the common units (%2).</source>
        <translation>Classificado por %1 nas unidades comuns (%2).</translation>
    </message>
    <message>
        <source>Ranked by cost per %1 in the common units.</source>
        <translation>Classificado por custo por %1 nas unidades comuns.</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>Vehicle Comparison %1 to %2.csv</source>
        <translation>Comparação de veículos %1 a %2.csv</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Moeda</translation>
    </message>
    <message>
        <source>Distance Unit</source>
        <translation>Unidade de distância</translation>
    </message>
    <message>
        <source>Energy Unit</source>
        <translation>Unidade de energia</translation>
    </message>
    <message>
        <source>Economy Unit</source>
        <translation>Unidade de consumo</translation>
    </message>
    <message>
        <source>Second Energy Unit</source>
        <translation>Unidade da segunda energia</translation>
    </message>
    <message>
        <source>Second Economy Unit</source>
        <translation>Unidade do segundo consumo</translation>
    </message>
    <message>
        <source>Cost per Distance</source>
        <translation>Custo por distância</translation>
    </message>
    <message>
        <source>Cost per Month</source>
        <translation>Custo por mês</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>Vehicle Comparison: %1</source>
        <translation>Comparação de veículos: %1</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation>Impresso em %1</translation>
    </message>
    <message>
        <source>Printed at %1 pt instead of %2 pt to fit every figure.</source>
        <translation>Impresso em %1 pt em vez de %2 pt para caber cada valor.</translation>
    </message>
    <message>
        <source>Error printing the comparison: </source>
        <translation>Erro ao imprimir a comparação: </translation>
    </message>
    <message numerus="yes">
        <source>Compared %n vehicle from %1</source>
        <comment>Compared %n vehicles from %1</comment>
        <translation>
            <numerusform>Comparado %n veículo: %1</numerusform>
            <numerusform>Comparados %n veículos: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Wrote %n vehicle to %1</source>
        <comment>Wrote %n vehicles to %1</comment>
        <translation>
            <numerusform>Escrito %n veículo em %1</numerusform>
            <numerusform>Escritos %n veículos em %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>Row %1, %2: &quot;%3&quot; is not a number and is written as text</source>
        <translation>Linha %1, %2: &quot;%3&quot; não é um número e é gravado como texto</translation>
    </message>
    <message>
        <source>Row %1, %2: too large for the column&apos;s form and written as the grid shows it</source>
        <translation>Linha %1, %2: grande demais para o formato da coluna e gravado como a tabela o mostra</translation>
    </message>
    <message numerus="yes">
        <source>%n row outside the date range left out</source>
        <comment>%n rows outside the date range left out</comment>
        <translation>
            <numerusform>%n linha fora do intervalo de datas omitida</numerusform>
            <numerusform>%n linhas fora do intervalo de datas omitidas</numerusform>
        </translation>
    </message>
    <message>
        <source>The vehicle&apos;s license plate cannot name a file.</source>
        <translation>A placa do veículo não pode dar nome a um arquivo.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n row</source>
        <comment>%1: %n rows</comment>
        <translation>
            <numerusform>%1: %n linha</numerusform>
            <numerusform>%1: %n linhas</numerusform>
        </translation>
    </message>
    <message>
        <source>Error exporting %1: </source>
        <translation>Erro ao exportar %1: </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n file</source>
        <comment>%1: %n files</comment>
        <translation>
            <numerusform>%1: %n arquivo</numerusform>
            <numerusform>%1: %n arquivos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: missing, not copied</source>
        <translation>%1: ausente, não copiado</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n reminder</source>
        <comment>%1: %n reminders</comment>
        <translation>
            <numerusform>%1: %n lembrete</numerusform>
            <numerusform>%1: %n lembretes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Illegal function call</source>
        <translation>Chamada de função inválida</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Estouro</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Memória insuficiente</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Índice fora do intervalo</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Divisão por zero</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Tipos incompatíveis</translation>
    </message>
    <message>
        <source>Bad file name or number</source>
        <translation>Nome ou número de arquivo inválido</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Arquivo não encontrado</translation>
    </message>
    <message>
        <source>File already open</source>
        <translation>Arquivo já aberto</translation>
    </message>
    <message>
        <source>Device I/O error</source>
        <translation>Erro de E/S do dispositivo</translation>
    </message>
    <message>
        <source>File already exists</source>
        <translation>O arquivo já existe</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco cheio</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Leitura além do fim do arquivo</translation>
    </message>
    <message>
        <source>Bad file name</source>
        <translation>Nome de arquivo inválido</translation>
    </message>
    <message>
        <source>Too many files</source>
        <translation>Arquivos demais</translation>
    </message>
    <message>
        <source>Device unavailable</source>
        <translation>Dispositivo indisponível</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permissão negada</translation>
    </message>
    <message>
        <source>Disk not ready</source>
        <translation>Disco não está pronto</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Erro de acesso ao caminho/arquivo</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Caminho não encontrado</translation>
    </message>
    <message>
        <source>Printer error</source>
        <translation>Erro de impressora</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>Erro definido pelo aplicativo ou pelo objeto</translation>
    </message>
    <message>
        <source>File too large for the file-size limit of this session</source>
        <translation>Arquivo grande demais para o limite de tamanho de arquivo desta sessão</translation>
    </message>
    <message>
        <source>%1%2 (Error #%3</source>
        <extracomment>%1 says what was being done (&quot;Error saving data to disk: &quot;), %2 what failed (&quot;Disk full&quot;), %3 the error&apos;s number and steps (&quot; 61- 2&quot;). The closing bracket and what follows it come after, as texts of their own.</extracomment>
        <translation>%1%2 (Erro n.º%3</translation>
    </message>
</context>
<context>
    <name>Graphs</name>
    <message>
        <source>The file &quot;TUKAN1XF.DAT&quot; is not in the working directory, so there is no vehicle to show.  Start Tukan&apos;s graphs from Tukan&apos;s &quot;Graphs...&quot; menu entry.</source>
        <translation>O arquivo &quot;TUKAN1XF.DAT&quot; não está no diretório de trabalho, então não há veículo para mostrar.  Abra os gráficos do Tukan pela entrada de menu &quot;Gráficos...&quot; do Tukan.</translation>
    </message>
    <message>
        <source>The file &quot;TUKAN1XF.DAT&quot; cannot be read, so there is no vehicle to show: %1 (Error #%2)</source>
        <translation>O arquivo &quot;TUKAN1XF.DAT&quot; não pode ser lido, então não há veículo para mostrar: %1 (Erro #%2)</translation>
    </message>
    <message>
        <source>The gasoline table (%1) cannot be read and is left out: %2 (Error #%3)</source>
        <translation>A tabela de abastecimentos (%1) não pode ser lida e fica de fora: %2 (Erro #%3)</translation>
    </message>
    <message>
        <source>The maintenance table (%1) cannot be read and is left out: %2 (Error #%3)</source>
        <translation>A tabela de manutenção (%1) não pode ser lida e fica de fora: %2 (Erro #%3)</translation>
    </message>
    <message>
        <source>The insurance table (%1) cannot be read and is left out: %2 (Error #%3)</source>
        <translation>A tabela de seguro (%1) não pode ser lida e fica de fora: %2 (Erro #%3)</translation>
    </message>
    <message>
        <source>The DMV table (%1) cannot be read and is left out: %2 (Error #%3)</source>
        <translation>A tabela de licenciamento (%1) não pode ser lida e fica de fora: %2 (Erro #%3)</translation>
    </message>
    <message>
        <source>The purchase table (%1) cannot be read and is left out: %2 (Error #%3)</source>
        <translation>A tabela de compra (%1) não pode ser lida e fica de fora: %2 (Erro #%3)</translation>
    </message>
    <message>
        <source>The other expenses table (%1) cannot be read and is left out: %2 (Error #%3)</source>
        <translation>A tabela de outras despesas (%1) não pode ser lida e fica de fora: %2 (Erro #%3)</translation>
    </message>
    <message>
        <source>Monthly costs by category</source>
        <translation>Custos mensais por categoria</translation>
    </message>
    <message>
        <source>Yearly totals by category</source>
        <translation>Totais anuais por categoria</translation>
    </message>
    <message>
        <source>Miles per gallon per fill-up</source>
        <translation>Milhas por galão por abastecimento</translation>
    </message>
    <message>
        <source>Price per gallon</source>
        <translation>Preço por galão</translation>
    </message>
    <message>
        <source>Cost per mile per fill-up</source>
        <translation>Custo por milha por abastecimento</translation>
    </message>
    <message>
        <source>Cumulative cost of ownership</source>
        <translation>Custo acumulado de propriedade</translation>
    </message>
    <message>
        <source>%1 per fill-up</source>
        <translation>%1 por abastecimento</translation>
    </message>
    <message>
        <source>Price per imp. gallon</source>
        <translation>Preço por galão imperial</translation>
    </message>
    <message>
        <source>Price per litre</source>
        <translation>Preço por litro</translation>
    </message>
    <message>
        <source>Cost per km per fill-up</source>
        <translation>Custo por km por abastecimento</translation>
    </message>
    <message>
        <source>Miles per gallon</source>
        <translation>Milhas por galão</translation>
    </message>
    <message>
        <source>Dollars per gallon</source>
        <translation>Dólares por galão</translation>
    </message>
    <message>
        <source>Dollars per mile</source>
        <translation>Dólares por milha</translation>
    </message>
    <message>
        <source>Dollars</source>
        <translation>Dólares</translation>
    </message>
    <message>
        <source>Cost (%1)</source>
        <translation>Custo (%1)</translation>
    </message>
    <message>
        <source>%1, %2 to %3</source>
        <translation>%1, %2 a %3</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Tukan Graphs: %1</source>
        <translation>Gráficos do Tukan: %1</translation>
    </message>
    <message>
        <source>&amp;Chart:</source>
        <translation>&amp;Gráfico:</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;De:</translation>
    </message>
    <message>
        <source>First date shown</source>
        <translation>Primeira data mostrada</translation>
    </message>
    <message>
        <source>first date</source>
        <translation>primeira data</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;Até:</translation>
    </message>
    <message>
        <source>Last date shown</source>
        <translation>Última data mostrada</translation>
    </message>
    <message>
        <source>last date</source>
        <translation>última data</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Mostrar</translation>
    </message>
    <message>
        <source>Save &amp;Image...</source>
        <translation>Salvar &amp;imagem...</translation>
    </message>
    <message>
        <source>Value under the pointer</source>
        <translation>Valor sob o ponteiro</translation>
    </message>
    <message>
        <source>What the chart leaves out</source>
        <translation>O que o gráfico deixa de fora</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Até</translation>
    </message>
    <message>
        <source>Tukan Graphs</source>
        <translation>Gráficos do Tukan</translation>
    </message>
    <message>
        <source>No data (%1)</source>
        <translation>Sem dados (%1)</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Sem dados</translation>
    </message>
    <message>
        <source>%1 %2: %3   (all categories: %4)</source>
        <translation>%1 %2: %3   (todas as categorias: %4)</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mês</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>Fill-ups</source>
        <translation>Abastecimentos</translation>
    </message>
    <message>
        <source>Dates with costs</source>
        <translation>Datas com custos</translation>
    </message>
    <message>
        <source>Average %1</source>
        <translation>Média %1</translation>
    </message>
    <message>
        <source>Best %1</source>
        <translation>Melhor %1</translation>
    </message>
    <message>
        <source>Worst %1</source>
        <translation>Pior %1</translation>
    </message>
    <message>
        <source>The image could not be saved to &quot;%1&quot;.</source>
        <translation>Não foi possível salvar a imagem em &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Salvar imagem</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>Imagens PNG (*.png)</translation>
    </message>
    <message numerus="yes">
        <source>%n row dated before %1 or after %2 is left out.</source>
        <comment>%n rows dated before %1 or after %2 are left out.</comment>
        <translation>
            <numerusform>%n linha com data antes de %1 ou depois de %2 fica de fora.</numerusform>
            <numerusform>%n linhas com data antes de %1 ou depois de %2 ficam de fora.</numerusform>
        </translation>
    </message>
    <message>
        <source>By year: the dates span more than %1 years, too many months for one chart.</source>
        <translation>Por ano: as datas abrangem mais de %1 anos, meses demais para um gráfico.</translation>
    </message>
    <message>
        <source>day/month/year</source>
        <translation>dia/mês/ano</translation>
    </message>
    <message>
        <source>year-month-day</source>
        <translation>ano-mês-dia</translation>
    </message>
    <message>
        <source>month/day/year</source>
        <translation>mês/dia/ano</translation>
    </message>
    <message>
        <source>The date in &quot;%1&quot; is not a valid date (%2).</source>
        <translation>A data em &quot;%1&quot; não é uma data válida (%2).</translation>
    </message>
    <message>
        <source>%1 from %2 to %3: %4; all categories %5.</source>
        <translation>%1 de %2 a %3: %4; todas as categorias %5.</translation>
    </message>
    <message>
        <source>Charges</source>
        <translation>Recargas</translation>
    </message>
    <message>
        <source>The second energy&apos;s table (%1) cannot be read and is left out: %2 (Error #%3)</source>
        <translation>A tabela da segunda energia (%1) não pode ser lida e é deixada de fora: %2 (Erro n.º%3)</translation>
    </message>
    <message>
        <source>%1 per charge</source>
        <translation>%1 por recarga</translation>
    </message>
    <message>
        <source>Price per kWh</source>
        <translation>Preço por kWh</translation>
    </message>
    <message>
        <source>Price per kg</source>
        <translation>Preço por kg</translation>
    </message>
    <message>
        <source>Cost per mile per charge</source>
        <translation>Custo por milha por recarga</translation>
    </message>
    <message>
        <source>Cost per km per charge</source>
        <translation>Custo por km por recarga</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n charge without an odometer reading has no point of its own; the average counts its kWh up to the last point.</source>
        <comment>%n charges without an odometer reading have no point of their own; the average counts their kWh up to the last point.</comment>
        <translation>
            <numerusform>%n recarga sem leitura do hodômetro não tem ponto próprio; a média conta seus kWh até o último ponto.</numerusform>
            <numerusform>%n recargas sem leitura do hodômetro não têm ponto próprio; a média conta seus kWh até o último ponto.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n point from %2 to %3, lowest %4, highest %5.</source>
        <comment>%1: %n points from %2 to %3, lowest %4, highest %5.</comment>
        <translation>
            <numerusform>%1: %n ponto de %2 a %3, mínimo %4, máximo %5.</numerusform>
            <numerusform>%1: %n pontos de %2 a %3, mínimo %4, máximo %5.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Tukan&apos;s help viewer, tukanhelp, is not installed.  Tukan looked for it where its package installs it, %1.  Install Tukan&apos;s package again (sudo apt install ./tukan_*_amd64.deb), or, in a build from Tukan&apos;s sources, build everything (scripts/build.sh) so that tukanhelp lies beside tukan.</source>
        <translation>O visualizador de ajuda do Tukan, tukanhelp, não está instalado.  O Tukan o procurou onde seu pacote o instala: %1.  Instale o pacote do Tukan de novo (sudo apt install ./tukan_*_amd64.deb) ou, numa compilação a partir das fontes do Tukan, compile tudo (scripts/build.sh) para que o tukanhelp fique ao lado do tukan.</translation>
    </message>
    <message>
        <source>Tukan&apos;s help viewer, tukanhelp, is not installed.  Tukan looked for it in its own folder, %1, and where its package installs it, %2.  Install Tukan&apos;s package again (sudo apt install ./tukan_*_amd64.deb), or, in a build from Tukan&apos;s sources, build everything (scripts/build.sh) so that tukanhelp lies beside tukan.</source>
        <translation>O visualizador de ajuda do Tukan, tukanhelp, não está instalado.  O Tukan o procurou em sua própria pasta, %1, e onde seu pacote o instala: %2.  Instale o pacote do Tukan de novo (sudo apt install ./tukan_*_amd64.deb) ou, numa compilação a partir das fontes do Tukan, compile tudo (scripts/build.sh) para que o tukanhelp fique ao lado do tukan.</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Tukan Help</source>
        <translation>Ajuda do Tukan</translation>
    </message>
    <message>
        <source>Contents of the manual</source>
        <translation>Sumário do manual</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navegação</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Voltar</translation>
    </message>
    <message>
        <source>&amp;Forward &gt;</source>
        <translation>&amp;Avançar &gt;</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sumário</translation>
    </message>
    <message>
        <source> F&amp;ind: </source>
        <translation> &amp;Localizar: </translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>Localizar &amp;próxima</translation>
    </message>
    <message>
        <source>Result of the last find</source>
        <translation>Resultado da última busca</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Tukan Help&lt;/h1&gt;&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; cannot be opened.  It belongs in the same folder as the program &lt;tt&gt;tukan&lt;/tt&gt;.&lt;/p&gt;</source>
        <translation>&lt;h1&gt;Ajuda do Tukan&lt;/h1&gt;&lt;p&gt;O arquivo de ajuda &lt;b&gt;%1&lt;/b&gt; não pode ser aberto.  Ele deve ficar na mesma pasta que o programa &lt;tt&gt;tukan&lt;/tt&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source> Not found</source>
        <translation> Não encontrado</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Earlier Versions of %1</source>
        <translation>Versões anteriores de %1</translation>
    </message>
    <message>
        <source>Earlier versions</source>
        <translation>Versões anteriores</translation>
    </message>
    <message>
        <source>Replaced</source>
        <translation>Substituída</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Linhas</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Alterações</translation>
    </message>
    <message>
        <source>Rows changed since the version</source>
        <translation>Linhas alteradas desde a versão</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>No earlier version of %1 has been kept yet. Each save keeps the one it replaces in %2.</source>
        <translation>Nenhuma versão anterior de %1 foi guardada ainda. Cada salvamento guarda a que ele substitui em %2.</translation>
    </message>
    <message>
        <source>Each save of %1 kept the one it replaced, in %2.</source>
        <translation>Cada salvamento de %1 guardou a que substituía, em %2.</translation>
    </message>
    <message>
        <source>This version cannot be read any more.</source>
        <translation>Esta versão não pode mais ser lida.</translation>
    </message>
    <message>
        <source>Error restoring an earlier version: </source>
        <translation>Erro ao restaurar uma versão anterior: </translation>
    </message>
    <message>
        <source>Error showing earlier versions: </source>
        <translation>Erro ao mostrar as versões anteriores: </translation>
    </message>
    <message>
        <source>The table has unsaved edits, which the earlier version replaces.<byte value="xd"/>Save them first?</source>
        <translation>A tabela tem alterações não salvas, que a versão anterior substitui.
Salvá-las primeiro?</translation>
    </message>
    <message>
        <source>Restore Earlier Version</source>
        <translation>Restaurar versão anterior</translation>
    </message>
    <message>
        <source>The earlier version is in the grid now. Save Data writes it; the table it replaces stays among the earlier versions.</source>
        <translation>A versão anterior está agora na grade. Salvar dados a grava; a tabela que ela substitui fica entre as versões anteriores.</translation>
    </message>
    <message>
        <source>Ea&amp;rlier Versions...</source>
        <translation>Ve&amp;rsões anteriores...</translation>
    </message>
    <message>
        <source>the same as now</source>
        <translation>igual a agora</translation>
    </message>
    <message>
        <source>%1 since</source>
        <translation>%1 desde então</translation>
    </message>
    <message>
        <source>%1, %2 since</source>
        <translation>%1, %2 desde então</translation>
    </message>
    <message>
        <source>%1, %2, %3 since</source>
        <translation>%1, %2, %3 desde então</translation>
    </message>
    <message>
        <source>This version holds the same rows as now.</source>
        <translation>Esta versão tem as mesmas linhas que agora.</translation>
    </message>
    <message>
        <source>~ %1
  now %2
</source>
        <translation>~ %1
  agora %2
</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>não pode ser lido</translation>
    </message>
    <message>
        <source>the vehicle list</source>
        <translation>a lista de veículos</translation>
    </message>
    <message>
        <source>show the list as it is now</source>
        <translation>mostrar a lista como está agora</translation>
    </message>
    <message numerus="yes">
        <source>%n added</source>
        <comment>%n added</comment>
        <translation>
            <numerusform>%n adicionada</numerusform>
            <numerusform>%n adicionadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n removed</source>
        <comment>%n removed</comment>
        <translation>
            <numerusform>%n removida</numerusform>
            <numerusform>%n removidas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changed</source>
        <comment>%n changed</comment>
        <translation>
            <numerusform>%n alterada</numerusform>
            <numerusform>%n alteradas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 was saved, but the version it replaced could not be kept in the history folder %2: %3 (Error #%4).<byte value="xd"/>The file itself is saved; only the version it replaced is missing from the history.</source>
        <translation>%1 foi salvo, mas a versão substituída não pôde ser guardada na pasta do histórico %2: %3 (Erro n.º%4).<byte value="xd"/>O arquivo em si está salvo; só a versão substituída falta no histórico.</translation>
    </message>
    <message>
        <source>These files were saved, but the versions they replaced could not be kept in the history folder %1: %2 (Error #%3).<byte value="xd"/>%4<byte value="xd"/>The files themselves are saved; only the versions they replaced are missing from the history.</source>
        <translation>Estes arquivos foram salvos, mas as versões substituídas não puderam ser guardadas na pasta do histórico %1: %2 (Erro n.º%3).<byte value="xd"/>%4<byte value="xd"/>Os arquivos em si estão salvos; só as versões substituídas faltam no histórico.</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>new</source>
        <translation>novo</translation>
    </message>
    <message>
        <source>duplicate</source>
        <translation>duplicado</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>ignorado</translation>
    </message>
    <message>
        <source>new, with a warning</source>
        <translation>novo, com um aviso</translation>
    </message>
    <message>
        <source>Error saving data to disk: </source>
        <translation>Erro ao salvar os dados no disco: </translation>
    </message>
    <message>
        <source>Import of &quot;%1&quot; (%2) into %3</source>
        <translation>Importação de &quot;%1&quot; (%2) em %3</translation>
    </message>
    <message>
        <source>Rows added:</source>
        <translation>Linhas adicionadas:</translation>
    </message>
    <message>
        <source>%1: %2 (refused: %3)</source>
        <translation>%1: %2 (recusada: %3)</translation>
    </message>
    <message>
        <source>%1: %2 (not written: the table could not be read or saved)</source>
        <translation>%1: %2 (não gravado: a tabela não pôde ser lida ou salva)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Reminders: %1 (not written: the reminders could not be saved)</source>
        <translation>Lembretes: %1 (não gravados: os lembretes não puderam ser salvos)</translation>
    </message>
    <message>
        <source>Reminders: %1</source>
        <translation>Lembretes: %1</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Linha %1: %2</translation>
    </message>
    <message>
        <source>Line %1: duplicate, %2</source>
        <translation>Linha %1: duplicada, %2</translation>
    </message>
    <message>
        <source>Line %1: not written, the %2 table could not be saved</source>
        <translation>Linha %1: não gravada, a tabela %2 não pôde ser salva</translation>
    </message>
    <message>
        <source>Lines not imported:</source>
        <translation>Linhas não importadas:</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhuma</translation>
    </message>
    <message>
        <source>Imported with a warning:</source>
        <translation>Importadas com um aviso:</translation>
    </message>
    <message>
        <source>a value worked out from this line is beyond 900000000000000, the largest value a table holds</source>
        <translation>um valor calculado a partir desta linha passa de 900000000000000, o maior valor que uma tabela comporta</translation>
    </message>
    <message>
        <source>a fill-up of %1, which this vehicle does not run on: kept as a cost</source>
        <translation>um abastecimento de %1, que este veículo não usa: mantido como despesa</translation>
    </message>
    <message>
        <source>another vehicle (%1)</source>
        <translation>outro veículo (%1)</translation>
    </message>
    <message>
        <source>no date</source>
        <translation>sem data</translation>
    </message>
    <message>
        <source>date &quot;%1&quot; is not a date</source>
        <translation>a data &quot;%1&quot; não é uma data</translation>
    </message>
    <message>
        <source>a fill-up of another tank, whose energy the file does not name: kept as a cost</source>
        <translation>um abastecimento de outro tanque, cuja energia o arquivo não nomeia: mantido como despesa</translation>
    </message>
    <message>
        <source>The file holds fill-ups of %1, which this vehicle does not run on: they are kept as costs. Choose what the vehicle runs on with Edit... in the vehicle list and import the file again to have them as fill-ups of their own table.</source>
        <translation>O arquivo contém abastecimentos de %1, que este veículo não usa: eles são mantidos como despesas. Escolha com o que o veículo anda com Editar... na lista de veículos e importe o arquivo de novo para tê-los como abastecimentos numa tabela própria.</translation>
    </message>
    <message>
        <source>Amounts are taken as they stand: currencies are not converted.</source>
        <translation>Os valores são tomados como estão: as moedas não são convertidas.</translation>
    </message>
    <message>
        <source>trip records are not imported</source>
        <translation>as viagens não são importadas</translation>
    </message>
    <message>
        <source>section &quot;%1&quot; is not imported</source>
        <translation>a seção &quot;%1&quot; não é importada</translation>
    </message>
    <message>
        <source>income is not an expense</source>
        <translation>uma receita não é uma despesa</translation>
    </message>
    <message>
        <source>record type &quot;%1&quot; is not a fill-up or a service</source>
        <translation>o tipo &quot;%1&quot; não é um abastecimento nem uma manutenção</translation>
    </message>
    <message>
        <source>the first line is not a header: one field per line naming each column (Date, Odometer, Gallons, Price ...) must come first</source>
        <translation>a primeira linha não é um cabeçalho: primeiro deve vir uma linha que nomeie cada coluna (Date, Odometer, Gallons, Price ...)</translation>
    </message>
    <message>
        <source>its second fuel (%1 at %2) is not imported: the file does not say which fuel it is or what it cost</source>
        <translation>seu segundo combustível (%1 a %2) não é importado: o arquivo não diz qual combustível é nem quanto custou</translation>
    </message>
    <message>
        <source>entity &quot;%1&quot; is not imported</source>
        <translation>a entidade &quot;%1&quot; não é importada</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is beyond 900000000000000, the largest value a table holds</source>
        <translation>%1 &quot;%2&quot; passa de 900000000000000, o maior valor que uma tabela comporta</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a number</source>
        <translation>%1 &quot;%2&quot; não é um número</translation>
    </message>
    <message>
        <source>a valuation, not an expense</source>
        <translation>uma avaliação, não uma despesa</translation>
    </message>
    <message>
        <source>an odometer reading without a cost</source>
        <translation>uma leitura do hodômetro sem custo</translation>
    </message>
    <message>
        <source>record type &quot;%1&quot; is not known</source>
        <translation>o tipo &quot;%1&quot; é desconhecido</translation>
    </message>
    <message>
        <source>invalid fueling</source>
        <translation>abastecimento inválido</translation>
    </message>
    <message>
        <source>no cost</source>
        <translation>sem custo</translation>
    </message>
    <message>
        <source>no cost and no description</source>
        <translation>sem custo e sem descrição</translation>
    </message>
    <message>
        <source>a new distance chain: more than a year after the fill-up before (%1)</source>
        <translation>uma nova cadeia de distâncias: mais de um ano depois do abastecimento anterior (%1)</translation>
    </message>
    <message>
        <source>a new distance chain: %1 on %2 would be no distance driven</source>
        <translation>uma nova cadeia de distâncias: %1 com %2 não seria nenhuma distância percorrida</translation>
    </message>
    <message>
        <source>a new distance chain: %1 on %2 would be %3 %4</source>
        <translation>uma nova cadeia de distâncias: %1 com %2 daria %3 %4</translation>
    </message>
    <message>
        <source>odometer %1 is negative</source>
        <translation>o hodômetro %1 é negativo</translation>
    </message>
    <message>
        <source>trip distance %1 is negative</source>
        <translation>a distância do trajeto %1 é negativa</translation>
    </message>
    <message>
        <source>volume %1 is negative</source>
        <translation>o volume %1 é negativo</translation>
    </message>
    <message>
        <source>the same fill-up as line %1 of the file</source>
        <translation>o mesmo abastecimento da linha %1 do arquivo</translation>
    </message>
    <message>
        <source>odometer %1 is out of line with the fill-ups before and after it (%2 and %3), so it is set aside</source>
        <translation>o hodômetro %1 não bate com os abastecimentos antes e depois (%2 e %3), por isso é posto de lado</translation>
    </message>
    <message>
        <source>odometer %1 is out of line with the fill-ups after it (%2 and %3), so it is set aside</source>
        <translation>o hodômetro %1 não bate com os abastecimentos seguintes (%2 e %3), por isso é posto de lado</translation>
    </message>
    <message>
        <source>a cost without a volume is not a fill-up</source>
        <translation>um custo sem volume não é um abastecimento</translation>
    </message>
    <message>
        <source>no volume</source>
        <translation>sem volume</translation>
    </message>
    <message>
        <source>odometer %1 is below the previous fill-up&apos;s %2</source>
        <translation>o hodômetro %1 está abaixo dos %2 do abastecimento anterior</translation>
    </message>
    <message>
        <source>first fill-up: distance since the one before is not known</source>
        <translation>primeiro abastecimento: a distância desde o anterior não é conhecida</translation>
    </message>
    <message>
        <source>the source starts a new distance chain here</source>
        <translation>a origem começa aqui uma nova cadeia de distâncias</translation>
    </message>
    <message>
        <source>odometer worked out from the trip distance</source>
        <translation>hodômetro calculado a partir da distância do trajeto</translation>
    </message>
    <message>
        <source>no odometer reading or trip distance</source>
        <translation>sem leitura do hodômetro nem distância do trajeto</translation>
    </message>
    <message>
        <source>partial fill-up</source>
        <translation>abastecimento parcial</translation>
    </message>
    <message>
        <source>missed fill-up before</source>
        <translation>abastecimento não registrado antes</translation>
    </message>
    <message>
        <source>%1 x price does not give the total %2 to the cent</source>
        <translation>%1 × preço não dá o total %2 ao centavo</translation>
    </message>
    <message>
        <source>a fill-up that cost nothing</source>
        <translation>um abastecimento que não custou nada</translation>
    </message>
    <message>
        <source>no price</source>
        <translation>sem preço</translation>
    </message>
    <message>
        <source>a reminder: %1</source>
        <translation>um lembrete: %1</translation>
    </message>
    <message>
        <source>a reminder: %1, %4</source>
        <translation>um lembrete: %1, %4</translation>
    </message>
    <message>
        <source>a reminder: %1, due at %3</source>
        <translation>um lembrete: %1, vence aos %3</translation>
    </message>
    <message>
        <source>a reminder: %1, due at %3, %4</source>
        <translation>um lembrete: %1, vence aos %3, %4</translation>
    </message>
    <message>
        <source>a reminder: %1, due %2</source>
        <translation>um lembrete: %1, vence em %2</translation>
    </message>
    <message>
        <source>a reminder: %1, due %2, %4</source>
        <translation>um lembrete: %1, vence em %2, %4</translation>
    </message>
    <message>
        <source>a reminder: %1, due %2 or at %3</source>
        <translation>um lembrete: %1, vence em %2 ou aos %3</translation>
    </message>
    <message>
        <source>a reminder: %1, due %2 or at %3, %4</source>
        <translation>um lembrete: %1, vence em %2 ou aos %3, %4</translation>
    </message>
    <message>
        <source>reminder date &quot;%1&quot; is not a date</source>
        <translation>a data do lembrete &quot;%1&quot; não é uma data</translation>
    </message>
    <message>
        <source>a reminder without a date, an odometer reading or a repeat</source>
        <translation>um lembrete sem data, leitura do hodômetro nem repetição</translation>
    </message>
    <message>
        <source>the reminder `%1&apos; is there already</source>
        <translation>o lembrete &quot;%1&quot; já existe</translation>
    </message>
    <message>
        <source>already in %1</source>
        <translation>já está em %1</translation>
    </message>
    <message>
        <source>the %1 table&apos;s file could not be read (%2)</source>
        <translation>o arquivo da tabela %1 não pôde ser lido (%2)</translation>
    </message>
    <message>
        <source>the %1 table would have %2 rows, more than %3</source>
        <translation>a tabela %1 teria %2 linhas, mais de %3</translation>
    </message>
    <message>
        <source>Distances in %1 are converted to %2, the vehicle&apos;s unit.</source>
        <translation>As distâncias em %1 são convertidas para %2, a unidade do veículo.</translation>
    </message>
    <message>
        <source>Volumes in %1 are converted to %2, the vehicle&apos;s unit.</source>
        <translation>Os volumes em %1 são convertidos para %2, a unidade do veículo.</translation>
    </message>
    <message>
        <source>Attach Imported Receipts</source>
        <translation>Anexar os recibos importados</translation>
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
        <translation>Fuelly (exportação do app)</translation>
    </message>
    <message>
        <source>Fuelly (services export)</source>
        <translation>Fuelly (exportação de serviços)</translation>
    </message>
    <message>
        <source>Fuelly (web export)</source>
        <translation>Fuelly (exportação web)</translation>
    </message>
    <message>
        <source>Other CSV file</source>
        <translation>Outro arquivo CSV</translation>
    </message>
    <message>
        <source>LubeLogger gas records</source>
        <translation>LubeLogger abastecimentos</translation>
    </message>
    <message>
        <source>LubeLogger service records</source>
        <translation>LubeLogger manutenções</translation>
    </message>
    <message>
        <source>LubeLogger tax records</source>
        <translation>LubeLogger impostos</translation>
    </message>
    <message>
        <source>My Cars</source>
        <translation>My Cars</translation>
    </message>
    <message>
        <source>Tukan export</source>
        <translation>Exportação do Tukan</translation>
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
        <translation>Spritmonitor abastecimentos</translation>
    </message>
    <message>
        <source>Spritmonitor costs</source>
        <translation>Spritmonitor custos</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>About Tukan</source>
        <translation>Sobre o Tukan</translation>
    </message>
    <message>
        <source>Tukan</source>
        <translation>Tukan</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Versão 1.0</translation>
    </message>
    <message>
        <source>Tukan keyboard filter error: </source>
        <translation>Erro do filtro de teclado do Tukan: </translation>
    </message>
    <message>
        <source>Error filling table: </source>
        <translation>Erro ao preencher a tabela: </translation>
    </message>
    <message>
        <source>).  Press `Yes&apos; to continue, or `No&apos; to terminate Tukan.</source>
        <translation>).  Pressione `Sim&apos; para continuar ou `Não&apos; para encerrar o Tukan.</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Digitação</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Linha %1</translation>
    </message>
    <message>
        <source>Row %1, %2</source>
        <translation>Linha %1, %2</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; has no cell to go to</source>
        <translation>%1: &quot;%2&quot; não tem célula para onde ir</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; - %3</source>
        <translation>%1: &quot;%2&quot; - %3</translation>
    </message>
    <message>
        <source>These cells were not pasted and keep what they held:</source>
        <translation>Estas células não foram coladas e mantêm o que tinham:</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Recor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;olar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Excluir</translation>
    </message>
    <message>
        <source>Error copying cells: </source>
        <translation>Erro ao copiar as células: </translation>
    </message>
    <message>
        <source>Error clearing cells: </source>
        <translation>Erro ao limpar as células: </translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Error pasting cells: </source>
        <translation>Erro ao colar as células: </translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Error while preparing to sort table: </source>
        <translation>Erro ao preparar a ordenação da tabela: </translation>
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
        <translation>Manutenção de %1</translation>
    </message>
    <message>
        <source>Insurance Expenses For %1</source>
        <translation>Despesas de seguro de %1</translation>
    </message>
    <message>
        <source>DMV Expenses For %1</source>
        <translation>Despesas de licenciamento de %1</translation>
    </message>
    <message>
        <source>Purchase Expenses For  %1</source>
        <translation>Despesas de compra de  %1</translation>
    </message>
    <message>
        <source>Other Expenses For %1</source>
        <translation>Outras despesas de %1</translation>
    </message>
    <message>
        <source>Error setting gasoline table: </source>
        <translation>Erro ao preparar a tabela de abastecimentos: </translation>
    </message>
    <message>
        <source>Error setting Maintenance table: </source>
        <translation>Erro ao preparar a tabela de manutenção: </translation>
    </message>
    <message>
        <source>Error setting Insurance table: </source>
        <translation>Erro ao preparar a tabela de seguro: </translation>
    </message>
    <message>
        <source>Error setting DMV table: </source>
        <translation>Erro ao preparar a tabela de licenciamento: </translation>
    </message>
    <message>
        <source>Error setting purchase table: </source>
        <translation>Erro ao preparar a tabela de compra: </translation>
    </message>
    <message>
        <source>Error setting `Other Expenses&apos; table: </source>
        <translation>Erro ao preparar a tabela `Outras despesas&apos;: </translation>
    </message>
    <message>
        <source>%1 is before %2&apos;s start date %3</source>
        <translation>%1 é anterior à data inicial %3 de %2</translation>
    </message>
    <message>
        <source>Type the date as %1.</source>
        <translation>Digite a data como %1.</translation>
    </message>
    <message>
        <source>Error: Invalid number format</source>
        <translation>Erro: formato de número inválido</translation>
    </message>
    <message>
        <source>Error testing format of input: </source>
        <translation>Erro ao verificar o formato da entrada: </translation>
    </message>
    <message>
        <source>Error with internal data storage: </source>
        <translation>Erro no armazenamento interno de dados: </translation>
    </message>
    <message>
        <source>). Press `Yes&apos; to continue, or `No&apos; to terminate Tukan.</source>
        <translation>). Pressione `Sim&apos; para continuar ou `Não&apos; para encerrar o Tukan.</translation>
    </message>
    <message>
        <source>Error loading Choose Vehicle form: </source>
        <translation>Erro ao carregar o formulário Escolher veículo: </translation>
    </message>
    <message>
        <source>Error adding new vehicle: </source>
        <translation>Erro ao adicionar o novo veículo: </translation>
    </message>
    <message>
        <source>Error with setup form: </source>
        <translation>Erro no formulário de configuração: </translation>
    </message>
    <message>
        <source>Error while saving data: </source>
        <translation>Erro ao salvar os dados: </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n row of %1&apos;s gasoline table at %2</source>
        <comment>Saved %n rows of %1&apos;s gasoline table at %2</comment>
        <translation>
            <numerusform>%n linha da tabela de abastecimentos de %1 salva às %2</numerusform>
            <numerusform>%n linhas da tabela de abastecimentos de %1 salvas às %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n row of %1&apos;s maintenance table at %2</source>
        <comment>Saved %n rows of %1&apos;s maintenance table at %2</comment>
        <translation>
            <numerusform>%n linha da tabela de manutenção de %1 salva às %2</numerusform>
            <numerusform>%n linhas da tabela de manutenção de %1 salvas às %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n row of %1&apos;s insurance table at %2</source>
        <comment>Saved %n rows of %1&apos;s insurance table at %2</comment>
        <translation>
            <numerusform>%n linha da tabela de seguro de %1 salva às %2</numerusform>
            <numerusform>%n linhas da tabela de seguro de %1 salvas às %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n row of %1&apos;s DMV table at %2</source>
        <comment>Saved %n rows of %1&apos;s DMV table at %2</comment>
        <translation>
            <numerusform>%n linha da tabela de licenciamento de %1 salva às %2</numerusform>
            <numerusform>%n linhas da tabela de licenciamento de %1 salvas às %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n row of %1&apos;s purchase table at %2</source>
        <comment>Saved %n rows of %1&apos;s purchase table at %2</comment>
        <translation>
            <numerusform>%n linha da tabela de compra de %1 salva às %2</numerusform>
            <numerusform>%n linhas da tabela de compra de %1 salvas às %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n row of %1&apos;s other expenses table at %2</source>
        <comment>Saved %n rows of %1&apos;s other expenses table at %2</comment>
        <translation>
            <numerusform>%n linha da tabela de outras despesas de %1 salva às %2</numerusform>
            <numerusform>%n linhas da tabela de outras despesas de %1 salvas às %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n row of %1&apos;s  table at %2</source>
        <comment>Saved %n rows of %1&apos;s  table at %2</comment>
        <translation>
            <numerusform>%n linha da tabela de %1 salva às %2</numerusform>
            <numerusform>%n linhas da tabela de %1 salvas às %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Tukan on-screen button error: </source>
        <translation>Erro de um botão do Tukan: </translation>
    </message>
    <message>
        <source>Error deleting row: </source>
        <translation>Erro ao excluir a linha: </translation>
    </message>
    <message>
        <source>Delete the highlighted row?</source>
        <translation>Excluir a linha destacada?</translation>
    </message>
    <message>
        <source>Tukan Warning</source>
        <translation>Aviso do Tukan</translation>
    </message>
    <message>
        <source>Delete Row</source>
        <translation>Excluir linha</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gasolina</translation>
    </message>
    <message>
        <source>Maint.</source>
        <translation>Manut.</translation>
    </message>
    <message>
        <source>Insur.</source>
        <translation>Seguro</translation>
    </message>
    <message>
        <source>DMV</source>
        <translation>licenciamento</translation>
    </message>
    <message>
        <source>Purchase</source>
        <translation>Compra</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Outros</translation>
    </message>
    <message>
        <source>Select Vehicle</source>
        <translation>Escolher veículo</translation>
    </message>
    <message>
        <source>Save Data</source>
        <translation>Salvar dados</translation>
    </message>
    <message>
        <source>Recalculate</source>
        <translation>Recalcular</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Vehicle...</source>
        <translation>&amp;Veículo...</translation>
    </message>
    <message>
        <source>Save &amp;Data</source>
        <translation>Salvar &amp;dados</translation>
    </message>
    <message>
        <source>&amp;Setup...</source>
        <translation>&amp;Configuração...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>&amp;Table</source>
        <translation>&amp;Tabela</translation>
    </message>
    <message>
        <source>&amp;Gasoline</source>
        <translation>&amp;Gasolina</translation>
    </message>
    <message>
        <source>&amp;Maintenance</source>
        <translation>&amp;Manutenção</translation>
    </message>
    <message>
        <source>&amp;Insurance</source>
        <translation>&amp;Seguro</translation>
    </message>
    <message>
        <source>&amp;DMV</source>
        <translation>&amp;Licenciamento</translation>
    </message>
    <message>
        <source>&amp;Purchase</source>
        <translation>&amp;Compra</translation>
    </message>
    <message>
        <source>&amp;Other Expenses</source>
        <translation>&amp;Outras despesas</translation>
    </message>
    <message>
        <source>&amp;Analyze</source>
        <translation>A&amp;nalisar</translation>
    </message>
    <message>
        <source>&amp;Sort Table...</source>
        <translation>&amp;Ordenar tabela...</translation>
    </message>
    <message>
        <source>S&amp;tatistics...</source>
        <translation>E&amp;statísticas...</translation>
    </message>
    <message>
        <source>&amp;Graphs...</source>
        <translation>&amp;Gráficos...</translation>
    </message>
    <message>
        <source>&amp;Reminders...</source>
        <translation>&amp;Lembretes...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Tukan Help</source>
        <translation>Ajuda do &amp;Tukan</translation>
    </message>
    <message>
        <source>&amp;About ...</source>
        <translation>&amp;Sobre...</translation>
    </message>
    <message>
        <source>Error setting window: </source>
        <translation>Erro ao preparar a janela: </translation>
    </message>
    <message>
        <source>Table Filler</source>
        <translation>Preenchedor de tabela</translation>
    </message>
    <message>
        <source>Tukan: %1</source>
        <translation>Tukan: %1</translation>
    </message>
    <message>
        <source>Select Mode</source>
        <translation>Escolher tabela</translation>
    </message>
    <message>
        <source>Error setting column widths: </source>
        <translation>Erro ao definir as larguras das colunas: </translation>
    </message>
    <message>
        <source>Error saving column widths to array: </source>
        <translation>Erro ao guardar as larguras das colunas: </translation>
    </message>
    <message>
        <source>Error resizing Tukan: </source>
        <translation>Erro ao redimensionar o Tukan: </translation>
    </message>
    <message>
        <source>Error adjusting columns: </source>
        <translation>Erro ao ajustar as colunas: </translation>
    </message>
    <message>
        <source>Error adjusting column widths: </source>
        <translation>Erro ao ajustar as larguras das colunas: </translation>
    </message>
    <message>
        <source>Welcome to Tukan, the logbook of what your vehicles cost to run.</source>
        <translation>Bem-vindo ao Tukan, o diário do quanto custam seus veículos.</translation>
    </message>
    <message>
        <source>Add your first vehicle</source>
        <translation>Adicionar seu primeiro veículo</translation>
    </message>
    <message>
        <source>Kept your costs in another logbook app? Add the vehicle first, then File → Import History... brings that history in.</source>
        <translation>Registrava seus custos em outro aplicativo? Adicione primeiro o veículo, depois Arquivo → Importar histórico... traz esse histórico.</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;getting-started&quot;&gt;Read the first steps in the manual&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;getting-started&quot;&gt;Ler os primeiros passos no manual&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Diesel</source>
        <translation>Diesel</translation>
    </message>
    <message>
        <source>Electric</source>
        <translation>Elétrico</translation>
    </message>
    <message>
        <source>P&amp;artial Fill-Up</source>
        <translation>Abastecimento &amp;parcial</translation>
    </message>
    <message>
        <source>&amp;Missed Fill-Up Before</source>
        <translation>Abastecimento &amp;perdido antes</translation>
    </message>
    <message>
        <source>Error marking the fill-up: </source>
        <translation>Erro ao marcar o abastecimento: </translation>
    </message>
    <message>
        <source>Put the cursor on a fill-up to mark it.</source>
        <translation>Ponha o cursor num abastecimento para marcá-lo.</translation>
    </message>
    <message>
        <source>Row %1 is marked as a partial fill-up.</source>
        <translation>A linha %1 está marcada como abastecimento parcial.</translation>
    </message>
    <message>
        <source>Row %1 is no longer marked as a partial fill-up.</source>
        <translation>A linha %1 não está mais marcada como abastecimento parcial.</translation>
    </message>
    <message>
        <source>Row %1 is marked: a fill-up before it was missed.</source>
        <translation>A linha %1 está marcada: um abastecimento antes dela não foi registrado.</translation>
    </message>
    <message>
        <source>Row %1 is no longer marked as following a missed fill-up.</source>
        <translation>A linha %1 não está mais marcada como seguinte a um abastecimento não registrado.</translation>
    </message>
    <message>
        <source>partial</source>
        <translation>parcial</translation>
    </message>
    <message>
        <source>missed before</source>
        <translation>perdido antes</translation>
    </message>
    <message>
        <source>A partial fill-up: no economy of its own; its fuel counts toward the next full fill-up.</source>
        <translation>Um abastecimento parcial: sem consumo próprio; seu combustível conta para o próximo tanque cheio.</translation>
    </message>
    <message>
        <source>A fill-up before this one was not logged: this fill-up shows no economy.</source>
        <translation>Um abastecimento antes deste não foi registrado: este abastecimento não mostra consumo.</translation>
    </message>
    <message>
        <source>No economy: a fill-up was not logged before the partial fill-ups ahead of this one.</source>
        <translation>Sem consumo: um abastecimento não foi registrado antes dos abastecimentos parciais que precedem este.</translation>
    </message>
    <message numerus="yes">
        <source>Economy since the last full fill-up, with the fuel of %n partial fill-up.</source>
        <comment>Economy since the last full fill-up, with the fuel of %n partial fill-ups.</comment>
        <translation>
            <numerusform>Consumo desde o último tanque cheio, com o combustível de %n abastecimento parcial.</numerusform>
            <numerusform>Consumo desde o último tanque cheio, com o combustível de %n abastecimentos parciais.</numerusform>
        </translation>
    </message>
    <message>
        <source>%2 For %1</source>
        <translation>%2 de %1</translation>
    </message>
    <message>
        <source>Error setting second energy table: </source>
        <translation>Erro ao preparar a tabela da segunda energia: </translation>
    </message>
    <message>
        <source>%1 %2 is below %3 %4</source>
        <translation>%1 %2 está abaixo de %3 %4</translation>
    </message>
    <message numerus="yes">
        <source>Saved %n row of %1&apos;s %3 table at %2</source>
        <comment>Saved %n rows of %1&apos;s %3 table at %2</comment>
        <translation>
            <numerusform>%n linha da tabela de %3 de %1 salva às %2</numerusform>
            <numerusform>%n linhas da tabela de %3 de %1 salvas às %2</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Compare Vehicles...</source>
        <translation>&amp;Comparar veículos...</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>Error accessing file `%1&apos;: %2 (Error #%3)</source>
        <translation>Erro ao acessar o arquivo `%1&apos;: %2 (Erro #%3)</translation>
    </message>
    <message>
        <source>Tukan Error</source>
        <translation>Erro do Tukan</translation>
    </message>
    <message>
        <source>Can&apos;t find Tukan&apos;s help file &quot;TUKAN1.HLP&quot;.  Please be sure that it exists in the same directory as the other Tukan files.</source>
        <translation>Não foi possível encontrar o arquivo de ajuda do Tukan &quot;TUKAN1.HLP&quot;.  Verifique se ele está no mesmo diretório que os outros arquivos do Tukan.</translation>
    </message>
    <message>
        <source>Can&apos;t seem to be able to open the Help file by this method.  Please press F1 instead.  (Error #%1%2)</source>
        <translation>Parece que não é possível abrir o arquivo de ajuda desta forma.  Pressione F1 em vez disso.  (Erro #%1%2)</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Error: Tukan&apos;s graphing program, tukang1, is not installed.  Tukan looked for it where its package installs it, %2.  Install Tukan&apos;s package again (sudo apt install ./tukan_*_amd64.deb), or, in a build from Tukan&apos;s sources, build everything (scripts/build.sh) so that tukang1 lies beside tukan.</source>
        <translation>Erro: o programa de gráficos do Tukan, tukang1, não está instalado.  O Tukan o procurou onde o pacote o instala, %2.  Instale de novo o pacote do Tukan (sudo apt install ./tukan_*_amd64.deb) ou, numa compilação das fontes do Tukan, compile tudo (scripts/build.sh) para que o tukang1 fique ao lado do tukan.</translation>
    </message>
    <message>
        <source>Error: Tukan&apos;s graphing program, tukang1, is not installed.  Tukan looked for it in its own folder, %1, and where its package installs it, %2.  Install Tukan&apos;s package again (sudo apt install ./tukan_*_amd64.deb), or, in a build from Tukan&apos;s sources, build everything (scripts/build.sh) so that tukang1 lies beside tukan.</source>
        <translation>Erro: o programa de gráficos do Tukan, tukang1, não está instalado.  O Tukan o procurou em sua própria pasta, %1, e onde o pacote o instala, %2.  Instale de novo o pacote do Tukan (sudo apt install ./tukan_*_amd64.deb) ou, numa compilação das fontes do Tukan, compile tudo (scripts/build.sh) para que o tukang1 fique ao lado do tukan.</translation>
    </message>
    <message>
        <source>  The %1 in the data folder, %2, was not started: Tukan never runs a program from the data folder, which a sync tool or another computer may have put there.</source>
        <translation>  %1 na pasta de dados, %2, não foi iniciado: o Tukan nunca executa um programa da pasta de dados, onde uma ferramenta de sincronização ou outro computador pode tê-lo colocado.</translation>
    </message>
    <message>
        <source>Tukan Error</source>
        <translation>Erro do Tukan</translation>
    </message>
    <message>
        <source>Error loading graphing module, `TUKANG1.EXE&apos;: %1</source>
        <translation>Erro ao carregar o módulo de gráficos `TUKANG1.EXE&apos;: %1</translation>
    </message>
    <message>
        <source>Maintenance Data For: %1</source>
        <translation>Dados de manutenção de: %1</translation>
    </message>
    <message>
        <source>Insurance Expenses For: %1</source>
        <translation>Despesas de seguro de: %1</translation>
    </message>
    <message>
        <source>DMV Expenses For: %1</source>
        <translation>Despesas de licenciamento de: %1</translation>
    </message>
    <message>
        <source>Purchase Expenses For: %1</source>
        <translation>Despesas de compra de: %1</translation>
    </message>
    <message>
        <source>`Other&apos; Expenses For: %1</source>
        <translation>Despesas `Outras&apos; de: %1</translation>
    </message>
    <message>
        <source>Printer cancellation or error.  Cancelling print request...</source>
        <translation>Cancelamento ou erro da impressora.  Cancelando a impressão...</translation>
    </message>
    <message>
        <source>).  Cancelling print request.</source>
        <translation>).  Cancelando a impressão.</translation>
    </message>
    <message>
        <source>Selected font, %1,is invalid for the selected printer.  Will attempt to use `Roman&apos; font...</source>
        <translation>A fonte escolhida, %1, não é válida para a impressora escolhida.  Será tentada a fonte `Roman&apos;...</translation>
    </message>
    <message>
        <source>Tukan Printing Error</source>
        <translation>Erro de impressão do Tukan</translation>
    </message>
    <message>
        <source>`Roman&apos; font is invalid for selected printer.  Will use printer&apos;s default font.</source>
        <translation>A fonte `Roman&apos; não é válida para a impressora escolhida.  Será usada a fonte padrão da impressora.</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>[Gasoline] Data For: %1</source>
        <translation>Dados de [Gasoline] de: %1</translation>
    </message>
    <message>
        <source>Error while printing: </source>
        <translation>Erro ao imprimir: </translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>Restore Unsaved Changes</source>
        <translation>Restaurar as alterações não salvas</translation>
    </message>
    <message>
        <source>%1 should hold the unsaved changes of an earlier Tukan, but it cannot be read as such. It stays in the data folder as it is.</source>
        <translation>%1 deveria conter as alterações não salvas de um Tukan anterior, mas não pode ser lido como tal. Ele fica como está na pasta de dados.</translation>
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
        <translation>Mais tarde</translation>
    </message>
    <message>
        <source>The unsaved changes to %1 are back in the table; Save Data keeps them.</source>
        <translation>As alterações não salvas de %1 estão de volta na tabela; Salvar dados as guarda.</translation>
    </message>
    <message>
        <source>Error restoring unsaved changes: </source>
        <translation>Erro ao restaurar as alterações não salvas: </translation>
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
            <numerusform>%1 milha</numerusform>
            <numerusform>%1 milhas</numerusform>
        </translation>
    </message>
    <message>
        <source>no mileage yet</source>
        <translation>ainda sem quilometragem</translation>
    </message>
    <message>
        <source>done %1</source>
        <translation>feito em %1</translation>
    </message>
    <message>
        <source>not scheduled</source>
        <translation>não programado</translation>
    </message>
    <message>
        <source>due now</source>
        <translation>vence agora</translation>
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
        <translation>vence hoje</translation>
    </message>
    <message>
        <source>due in %1 / %2</source>
        <translation>vence em %1 / %2</translation>
    </message>
    <message>
        <source>due in %1</source>
        <translation>vence em %1</translation>
    </message>
    <message>
        <source>in %1 / %2</source>
        <translation>em %1 / %2</translation>
    </message>
    <message>
        <source>in %1</source>
        <translation>em %1</translation>
    </message>
    <message numerus="yes">
        <source>%n month</source>
        <comment>%n months</comment>
        <translation>
            <numerusform>%n mês</numerusform>
            <numerusform>%n meses</numerusform>
        </translation>
    </message>
    <message>
        <source>every %1 or %2</source>
        <translation>a cada %1 ou %2</translation>
    </message>
    <message>
        <source>every %1</source>
        <translation>a cada %1</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Close the reminder line</source>
        <translation>Fechar a linha do lembrete</translation>
    </message>
    <message>
        <source>%1 — Show</source>
        <translation>%1 — Mostrar</translation>
    </message>
    <message>
        <source>Tukan Reminder</source>
        <translation>Lembrete do Tukan</translation>
    </message>
    <message>
        <source>What is due:</source>
        <translation>O que vence:</translation>
    </message>
    <message>
        <source>What is due</source>
        <translation>O que vence</translation>
    </message>
    <message>
        <source>Its table:</source>
        <translation>Sua tabela:</translation>
    </message>
    <message>
        <source>Its table</source>
        <translation>Sua tabela</translation>
    </message>
    <message>
        <source>Due date:</source>
        <translation>Vencimento:</translation>
    </message>
    <message>
        <source>Due date</source>
        <translation>Data de vencimento</translation>
    </message>
    <message>
        <source>or at mileage:</source>
        <translation>ou na quilometragem:</translation>
    </message>
    <message>
        <source>Due mileage</source>
        <translation>Quilometragem de vencimento</translation>
    </message>
    <message>
        <source>Repeats every (months):</source>
        <translation>Repete a cada (meses):</translation>
    </message>
    <message>
        <source>Repeat every months</source>
        <translation>Repetir a cada meses</translation>
    </message>
    <message>
        <source>or (%1):</source>
        <translation>ou (%1):</translation>
    </message>
    <message>
        <source>Repeat every %1</source>
        <translation>Repetir a cada %1</translation>
    </message>
    <message>
        <source>Fixed schedule: the next due counts from the last due, not from when it was done</source>
        <translation>Calendário fixo: o próximo vencimento conta a partir do último vencimento, não de quando foi feito</translation>
    </message>
    <message>
        <source>Due soon within (days):</source>
        <translation>Logo dentro de (dias):</translation>
    </message>
    <message>
        <source>Due soon within days</source>
        <translation>Logo dentro de dias</translation>
    </message>
    <message>
        <source>Due soon within %1</source>
        <translation>Logo dentro de %1</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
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
        <translation>nenhum ainda</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Lembrete</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Vencimento</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Falta</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Repetição</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabela</translation>
    </message>
    <message>
        <source>Tukan Warning</source>
        <translation>Aviso do Tukan</translation>
    </message>
    <message>
        <source>Type what is due, as: Oil change</source>
        <translation>Digite o que vence, por exemplo: Troca de óleo</translation>
    </message>
    <message>
        <source>Type the due date as %1, as %2, or leave it empty.</source>
        <translation>Digite a data de vencimento como %1, por exemplo %2, ou deixe-a vazia.</translation>
    </message>
    <message>
        <source>Type the due mileage as a number of %1, as 25000, or leave it empty.</source>
        <translation>Digite a quilometragem de vencimento como um número de %1, por exemplo 25000, ou deixe-a vazia.</translation>
    </message>
    <message>
        <source>Type how many months apart as a whole number from 0 to 1200, as 6, or leave it empty.</source>
        <translation>Digite de quantos em quantos meses como número inteiro de 0 a 1200, por exemplo 6, ou deixe vazio.</translation>
    </message>
    <message>
        <source>Type how many %1 apart as a number, as 5000, or leave it empty.</source>
        <translation>Digite de quantos em quantos %1 como número, por exemplo 5000, ou deixe vazio.</translation>
    </message>
    <message>
        <source>Type the days of the due-soon window as a whole number from 0 to 3660, as 30, or leave it empty for the setup&apos;s %1.</source>
        <translation>Digite os dias do aviso prévio como número inteiro de 0 a 3660, por exemplo 30, ou deixe vazio para os %1 da configuração.</translation>
    </message>
    <message>
        <source>Type the %1 of the due-soon window as a number, as 500, or leave it empty for the setup&apos;s %2.</source>
        <translation>Digite os %1 do aviso prévio como número, por exemplo 500, ou deixe vazio para os %2 da configuração.</translation>
    </message>
    <message>
        <source>Give a due date, a due mileage or how often it repeats, so that the reminder knows when it is due.</source>
        <translation>Informe uma data de vencimento, uma quilometragem de vencimento ou a repetição, para que o lembrete saiba quando vence.</translation>
    </message>
    <message>
        <source>Type the days of the due-soon window as a whole number from 0 to 3660, as 30.</source>
        <translation>Digite os dias do aviso prévio como número inteiro de 0 a 3660, por exemplo 30.</translation>
    </message>
    <message>
        <source>Type the miles of the due-soon window as a number, as 500.</source>
        <translation>Digite as milhas do aviso prévio como número, por exemplo 500.</translation>
    </message>
    <message>
        <source>Error saving reminder defaults to disk: </source>
        <translation>Erro ao salvar os padrões dos lembretes: </translation>
    </message>
    <message>
        <source>%1 could not be read whole</source>
        <translation>%1 não pôde ser lido por inteiro</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>(reminders damaged)</source>
        <translation>(lembretes danificados)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>danificado</translation>
    </message>
    <message>
        <source>%1 in record %2</source>
        <translation>%1 no registro %2</translation>
    </message>
    <message>
        <source>%1 could not be read whole (%2): the reminders before the fault are shown, and a change keeps the old file as a backup.</source>
        <translation>%1 não pôde ser lido por inteiro (%2): os lembretes antes da falha são mostrados, e uma alteração guarda o arquivo antigo como cópia de segurança.</translation>
    </message>
    <message>
        <source>Error saving reminders to disk: </source>
        <translation>Erro ao salvar os lembretes: </translation>
    </message>
    <message>
        <source>%1 had not loaded whole, so its old content was kept as %2.</source>
        <translation>%1 não tinha sido carregado por inteiro, então seu conteúdo antigo foi guardado como %2.</translation>
    </message>
    <message>
        <source>Error removing the vehicle&apos;s reminders: </source>
        <translation>Erro ao remover os lembretes do veículo: </translation>
    </message>
    <message>
        <source>Error with reminders form: </source>
        <translation>Erro no formulário de lembretes: </translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Lembretes</translation>
    </message>
    <message>
        <source>Current mileage: %1, on %2</source>
        <translation>Quilometragem atual: %1, em %2</translation>
    </message>
    <message>
        <source>Tukan Reminders</source>
        <translation>Lembretes do Tukan</translation>
    </message>
    <message>
        <source>Current mileage:</source>
        <translation>Quilometragem atual:</translation>
    </message>
    <message>
        <source>Current mileage</source>
        <translation>Quilometragem atual</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Adicionar...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Editar...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Done...</source>
        <translation>Feito...</translation>
    </message>
    <message>
        <source>Error preparing the reminder&apos;s row: </source>
        <translation>Erro ao preparar a linha do lembrete: </translation>
    </message>
    <message>
        <source>The table has no free row for `%1&apos;.</source>
        <translation>A tabela não tem linha livre para `%1&apos;.</translation>
    </message>
    <message>
        <source>Error marking a reminder done: </source>
        <translation>Erro ao marcar um lembrete como feito: </translation>
    </message>
    <message>
        <source>Mark the reminder `%1&apos; done on %2 at %3 %4?</source>
        <translation>Marcar o lembrete `%1&apos; como feito em %2 com %3 %4?</translation>
    </message>
    <message>
        <source>Mark the reminder `%1&apos; done on %2?</source>
        <translation>Marcar o lembrete `%1&apos; como feito em %2?</translation>
    </message>
    <message numerus="yes">
        <source>%n day</source>
        <comment>%n days</comment>
        <translation>
            <numerusform>%n dia</numerusform>
            <numerusform>%n dias</numerusform>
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
            <numerusform>%n ano</numerusform>
            <numerusform>%n anos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 %2 (and %n more)</source>
        <comment>%1 %2 (and %n more)</comment>
        <translation>
            <numerusform>%1 %2 (e mais %n)</numerusform>
            <numerusform>%1 %2 (e mais %n)</numerusform>
        </translation>
    </message>
    <message>
        <source>Due [Mileage]</source>
        <translation>[Mileage] de vencimento</translation>
    </message>
    <message>
        <source>Remove the reminder `%1&apos;?</source>
        <translation>Remover o lembrete &quot;%1&quot;?</translation>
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
        <translation>Idioma da interface</translation>
    </message>
    <message>
        <source>As the desktop</source>
        <translation>Como a área de trabalho</translation>
    </message>
    <message>
        <source>Change Font...</source>
        <translation>Mudar fonte...</translation>
    </message>
    <message>
        <source>Current Font Name:</source>
        <translation>Fonte atual:</translation>
    </message>
    <message>
        <source>Current Font Size:</source>
        <translation>Tamanho atual:</translation>
    </message>
    <message>
        <source>Tukan Advanced Setup</source>
        <translation>Configuração avançada do Tukan</translation>
    </message>
    <message>
        <source>Error loading Advanced Setup form: </source>
        <translation>Erro ao carregar o formulário Configuração avançada: </translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Observação</translation>
    </message>
    <message>
        <source>These settings have been called &quot;Advanced&quot;, because careless settings can cause problems with Tukan.  Press &quot;F1&quot; for help and information.</source>
        <translation>Estas configurações são chamadas &quot;avançadas&quot; porque configurações descuidadas podem causar problemas ao Tukan.  Pressione &quot;F1&quot; para ajuda e informações.</translation>
    </message>
    <message>
        <source>Printer Font</source>
        <translation>Fonte da impressora</translation>
    </message>
    <message>
        <source>Current printer font name</source>
        <translation>Fonte atual da impressora</translation>
    </message>
    <message>
        <source>Current printer font size</source>
        <translation>Tamanho atual da fonte da impressora</translation>
    </message>
    <message>
        <source>On-Screen Table Font</source>
        <translation>Fonte da tabela na tela</translation>
    </message>
    <message>
        <source>Current table font name</source>
        <translation>Fonte atual da tabela</translation>
    </message>
    <message>
        <source>Current table font size</source>
        <translation>Tamanho atual da fonte da tabela</translation>
    </message>
    <message>
        <source> Maximum Number of Rows in Tables</source>
        <translation> Número máximo de linhas das tabelas</translation>
    </message>
    <message>
        <source>Current Number of Rows:</source>
        <translation>Número atual de linhas:</translation>
    </message>
    <message>
        <source>Current number of rows</source>
        <translation>Número atual de linhas</translation>
    </message>
    <message>
        <source>New Number of Rows:</source>
        <translation>Novo número de linhas:</translation>
    </message>
    <message>
        <source>New number of rows</source>
        <translation>Novo número de linhas</translation>
    </message>
    <message>
        <source>Error filtering new rows entry: </source>
        <translation>Erro ao filtrar o novo número de linhas: </translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Definir</translation>
    </message>
    <message>
        <source>Restore &quot;Factory&quot; Defaults</source>
        <translation>Restaurar padrões &quot;de fábrica&quot;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Error setting table font: </source>
        <translation>Erro ao definir a fonte da tabela: </translation>
    </message>
    <message>
        <source>Error setting printer font: </source>
        <translation>Erro ao definir a fonte da impressora: </translation>
    </message>
    <message>
        <source>Type the number of rows in digits, for example 500</source>
        <translation>Digite o número de linhas em algarismos, por exemplo 500</translation>
    </message>
    <message>
        <source>The minimum number of rows is 6</source>
        <translation>O número mínimo de linhas é 6</translation>
    </message>
    <message>
        <source>The maximum number of rows is 2000</source>
        <translation>O número máximo de linhas é 2000</translation>
    </message>
    <message>
        <source>Error setting new rows: </source>
        <translation>Erro ao definir o novo número de linhas: </translation>
    </message>
    <message>
        <source>Error saving advanced setup settings to disk: </source>
        <translation>Erro ao salvar a configuração avançada: </translation>
    </message>
    <message>
        <source>Error loading default setup data: </source>
        <translation>Erro ao carregar os dados de configuração: </translation>
    </message>
    <message>
        <source>Error loading advanced setup data: </source>
        <translation>Erro ao carregar a configuração avançada: </translation>
    </message>
    <message>
        <source>Error loading column widths: </source>
        <translation>Erro ao carregar as larguras das colunas: </translation>
    </message>
    <message>
        <source>).  Will use default settings instead.</source>
        <translation>).  Serão usadas as configurações padrão.</translation>
    </message>
    <message>
        <source>Tukan Setup</source>
        <translation>Configuração do Tukan</translation>
    </message>
    <message>
        <source>Error loading Setup form: </source>
        <translation>Erro ao carregar o formulário de configuração: </translation>
    </message>
    <message>
        <source>Default Vehicle</source>
        <translation>Veículo padrão</translation>
    </message>
    <message>
        <source>Last &quot;Save Data&quot;</source>
        <translation>Último &quot;Salvar dados&quot;</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Default Mode</source>
        <translation>Tabela padrão</translation>
    </message>
    <message>
        <source>Gasoline</source>
        <translation>Gasolina</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Manutenção</translation>
    </message>
    <message>
        <source>Insurance</source>
        <translation>Seguro</translation>
    </message>
    <message>
        <source>DMV</source>
        <translation>licenciamento</translation>
    </message>
    <message>
        <source>Purchase</source>
        <translation>Compra</translation>
    </message>
    <message>
        <source>&quot;Other&quot; Expenses</source>
        <translation>Despesas &quot;Outras&quot;</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Lembretes</translation>
    </message>
    <message>
        <source>Due soon within</source>
        <translation>Logo dentro de</translation>
    </message>
    <message>
        <source>Reminders due soon within days</source>
        <translation>Lembretes logo dentro de dias</translation>
    </message>
    <message>
        <source>days or</source>
        <translation>dias ou</translation>
    </message>
    <message>
        <source>Color...</source>
        <translation>Cor...</translation>
    </message>
    <message>
        <source>Advanced Settings...</source>
        <translation>Configurações avançadas...</translation>
    </message>
    <message>
        <source>Tukan</source>
        <translation>Tukan</translation>
    </message>
    <message>
        <source>Error loading default data: </source>
        <translation>Erro ao carregar os dados padrão: </translation>
    </message>
    <message>
        <source>Error setting color: </source>
        <translation>Erro ao definir a cor: </translation>
    </message>
    <message>
        <source>Error saving column widths to disk: </source>
        <translation>Erro ao salvar as larguras das colunas: </translation>
    </message>
    <message>
        <source>Error saving settings to disk: </source>
        <translation>Erro ao salvar as configurações: </translation>
    </message>
    <message>
        <source>Reminders due soon within %1</source>
        <translation>Lembretes logo dentro de %1</translation>
    </message>
    <message>
        <source>Tukan speaks %1 from its next start; the graphs and the help opened from now on speak it already.</source>
        <translation>O Tukan fala %1 a partir do próximo início; os gráficos e a ajuda abertos de agora em diante já o falam.</translation>
    </message>
    <message>
        <source>Tukan speaks the desktop&apos;s language, %1, from its next start; the graphs and the help opened from now on speak it already.</source>
        <translation>O Tukan fala o idioma da área de trabalho, %1, a partir do próximo início; os gráficos e a ajuda abertos de agora em diante já o falam.</translation>
    </message>
    <message>
        <source>The last one used</source>
        <translation>O último usado</translation>
    </message>
    <message>
        <source>Tukan shows it from its next start, the graphs and the help at once.</source>
        <translation>O Tukan o mostra a partir do próximo início; os gráficos e a ajuda, na hora.</translation>
    </message>
</context>
<context>
    <name>SharedFolder</name>
    <message>
        <source>The lock file %1 had been deleted from this data folder while Tukan was using it (a sync tool may have done so). Tukan has put it back, so that a Tukan started here finds the folder in use.</source>
        <translation>O arquivo de bloqueio %1 foi excluído desta pasta de dados enquanto o Tukan a usava (talvez por uma ferramenta de sincronização). O Tukan o recolocou, para que um Tukan iniciado aqui encontre a pasta em uso.</translation>
    </message>
    <message>
        <source>This data folder is read-only: Tukan may not write there (%1):<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>Open it read-only (nothing can be saved), or quit?</source>
        <translation>Esta pasta de dados é somente leitura: o Tukan não pode gravar nela (%1):
%2

Abri-la somente para leitura (nada pode ser salvo) ou sair?</translation>
    </message>
    <message>
        <source>Open Read-Only</source>
        <translation>Abrir somente leitura</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Another Tukan (%1) is using this data folder:<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>Its lock was written %3 ago on another computer, so this one cannot tell whether that Tukan still runs. Open the folder read-only (nothing can be saved), take it over, or quit?<byte value="xd"/><byte value="xd"/>Take over only when that Tukan has ended: two Tukans saving into one folder replace each other&apos;s changes. A lock not written for a day is taken over without asking.</source>
        <translation>Outro Tukan (%1) está usando esta pasta de dados:
%2

Seu bloqueio foi gravado há %3 em outro computador, então este não sabe se aquele Tukan ainda está aberto. Abrir a pasta somente para leitura (nada pode ser salvo), assumi-la ou sair?

Só assuma quando aquele Tukan tiver terminado: dois Tukans salvando numa pasta substituem as alterações um do outro. Um bloqueio não gravado há um dia é assumido sem perguntar.</translation>
    </message>
    <message>
        <source>Take Over</source>
        <translation>Assumir</translation>
    </message>
    <message>
        <source>Another Tukan is using this data folder:<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Open it read-only (nothing can be saved), or quit?</source>
        <translation>Outro Tukan está usando esta pasta de dados:
%1

Abri-la somente para leitura (nada pode ser salvo) ou sair?</translation>
    </message>
    <message>
        <source>Another Tukan (%1) is using this data folder:<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>Open it read-only (nothing can be saved), or quit?</source>
        <translation>Outro Tukan (%1) está usando esta pasta de dados:
%2

Abri-la somente para leitura (nada pode ser salvo) ou sair?</translation>
    </message>
    <message>
        <source>Another Tukan (%1) took over this data folder</source>
        <translation>Outro Tukan (%1) assumiu esta pasta de dados</translation>
    </message>
    <message>
        <source>%1, so nothing was saved.<byte value="xd"/>To save here, quit this Tukan, end the other one, and start Tukan again.</source>
        <translation>%1, então nada foi salvo.
Para salvar aqui, saia deste Tukan, encerre o outro e inicie o Tukan de novo.</translation>
    </message>
    <message>
        <source>nothing new</source>
        <translation>nada de novo</translation>
    </message>
    <message>
        <source>%1 could not be merged into %2: %3 (Error # %4). It stays beside it, and the next start tries again.</source>
        <translation>%1 não pôde ser mesclado em %2: %3 (Erro # %4). Ele fica ao lado, e a próxima inicialização tenta de novo.</translation>
    </message>
    <message>
        <source>%1 stays as it is; its copy %2 is kept in the history.</source>
        <translation>%1 fica como está; sua cópia %2 é guardada no histórico.</translation>
    </message>
    <message>
        <source>Merged %1 into %2 (%3); the copy is kept in the history.</source>
        <translation>%1 mesclado em %2 (%3); a cópia é guardada no histórico.</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Mesclar</translation>
    </message>
    <message>
        <source>Your unsaved edits are merged with it when you save.</source>
        <translation>Suas alterações não salvas são mescladas com ele ao salvar.</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2) was changed by another program after Tukan read it, and %n row was changed both there and here.<byte value="xd"/><byte value="xd"/>Keep Both: save the changes of both, with both versions of that row.<byte value="xd"/>Choose...: show that row side by side, to choose.<byte value="xd"/>Reload: %3.<byte value="xd"/>Cancel: save nothing now.</source>
        <comment>%1 (%2) was changed by another program after Tukan read it, and %n rows were changed both there and here.<byte value="xd"/><byte value="xd"/>Keep Both: save the changes of both, with both versions of those rows.<byte value="xd"/>Choose...: show those rows side by side, to choose.<byte value="xd"/>Reload: %3.<byte value="xd"/>Cancel: save nothing now.</comment>
        <translation>
            <numerusform>%1 (%2) foi alterado por outro programa depois que o Tukan o leu, e %n linha foi alterada lá e aqui.

Manter ambos: salvar as alterações dos dois, com as duas versões dessa linha.
Escolher...: mostrar essa linha lado a lado, para escolher.
Recarregar: %3.
Cancelar: não salvar nada agora.</numerusform>
            <numerusform>%1 (%2) foi alterado por outro programa depois que o Tukan o leu, e %n linhas foram alteradas lá e aqui.

Manter ambos: salvar as alterações dos dois, com as duas versões dessas linhas.
Escolher...: mostrar essas linhas lado a lado, para escolher.
Recarregar: %3.
Cancelar: não salvar nada agora.</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep Both</source>
        <translation>Manter ambos</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Escolher...</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recarregar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1 was changed by another program after Tukan read it. Choose what to keep of each row changed both there and here:</source>
        <translation>%1 foi alterado por outro programa depois que o Tukan o leu. Escolha o que manter de cada linha alterada lá e aqui:</translation>
    </message>
    <message>
        <source>Here (not saved yet)</source>
        <translation>Aqui (ainda não salvo)</translation>
    </message>
    <message>
        <source>Saved by the other program</source>
        <translation>Salvo pelo outro programa</translation>
    </message>
    <message>
        <source>merged with the changes another program saved meanwhile (%1)</source>
        <translation>mesclado com as alterações que outro programa salvou nesse meio-tempo (%1)</translation>
    </message>
    <message>
        <source>(removed)</source>
        <translation>(removido)</translation>
    </message>
    <message>
        <source>Tukan - Rows Changed on Both Sides: %1</source>
        <translation>Tukan - Linhas alteradas dos dois lados: %1</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Manter</translation>
    </message>
    <message>
        <source>Keep This One</source>
        <translation>Manter esta</translation>
    </message>
    <message>
        <source>Remove It</source>
        <translation>Removê-la</translation>
    </message>
    <message>
        <source>Keep The Other</source>
        <translation>Manter a outra</translation>
    </message>
    <message>
        <source>What to keep of row %1</source>
        <translation>O que manter da linha %1</translation>
    </message>
    <message>
        <source>Keep These</source>
        <translation>Manter estas</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Mais tarde</translation>
    </message>
    <message>
        <source>process %1 on %2</source>
        <translation>processo %1 em %2</translation>
    </message>
    <message>
        <source>less than a minute</source>
        <translation>menos de um minuto</translation>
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
            <numerusform>%n dia</numerusform>
            <numerusform>%n dias</numerusform>
        </translation>
    </message>
    <message>
        <source>Tukan Warning</source>
        <translation>Aviso do Tukan</translation>
    </message>
    <message>
        <source>%1 (%2) was changed by another program after Tukan read it.<byte value="xd"/><byte value="xd"/>Keep Both: save yours together with what the other program saved; its version stays in the history (Earlier Versions...).<byte value="xd"/>Reload: %3.<byte value="xd"/>Cancel: save nothing now.</source>
        <translation>%1 (%2) foi alterado por outro programa depois que o Tukan o leu.<byte value="xd"/><byte value="xd"/>Manter ambos: salvar o seu junto com o que o outro programa salvou; a versão dele fica no histórico (Versões anteriores...).<byte value="xd"/>Recarregar: %3.<byte value="xd"/>Cancelar: não salvar nada agora.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Tukan Warning</source>
        <translation>Aviso do Tukan</translation>
    </message>
    <message>
        <source>Error starting Tukan: </source>
        <translation>Erro ao iniciar o Tukan: </translation>
    </message>
    <message>
        <source>Error loading default settings: </source>
        <translation>Erro ao carregar as configurações padrão: </translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Error starting statistics form: </source>
        <translation>Erro ao iniciar o formulário de estatísticas: </translation>
    </message>
    <message>
        <source>Error recalculating statistics: </source>
        <translation>Erro ao recalcular as estatísticas: </translation>
    </message>
    <message>
        <source>Recalculate</source>
        <translation>Recalcular</translation>
    </message>
    <message>
        <source>Error switching statistics tables: </source>
        <translation>Erro ao trocar as tabelas de estatísticas: </translation>
    </message>
    <message>
        <source>Error with summary line eliminator: </source>
        <translation>Erro do eliminador de linhas do resumo: </translation>
    </message>
    <message>
        <source>Error setting line eliminator: </source>
        <translation>Erro ao definir o eliminador de linhas: </translation>
    </message>
    <message>
        <source>Error with statistics form: </source>
        <translation>Erro no formulário de estatísticas: </translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source># of Entries</source>
        <translation>Nº de lançamentos</translation>
    </message>
    <message>
        <source> Avg. </source>
        <translation> Média </translation>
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
        <translation>Cancelamento ou erro da impressora.  Cancelando a impressão...</translation>
    </message>
    <message>
        <source>Other Expenses:</source>
        <translation>Outras despesas:</translation>
    </message>
    <message>
        <source>Statistics for: %1, License Plate %2</source>
        <translation>Estatísticas de: %1, placa %2</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation>Impresso em %1</translation>
    </message>
    <message>
        <source>Printed at %1 pt instead of %2 pt to fit every figure.</source>
        <translation>Impresso em %1 pt em vez de %2 pt para caber cada valor.</translation>
    </message>
    <message>
        <source>Starting Date: </source>
        <translation>Data inicial: </translation>
    </message>
    <message>
        <source>Ending Date: </source>
        <translation>Data final: </translation>
    </message>
    <message>
        <source>Total Months: </source>
        <translation>Total de meses: </translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumo</translation>
    </message>
    <message>
        <source>Annual History</source>
        <translation>Histórico anual</translation>
    </message>
    <message>
        <source>&quot;Fillup&quot; Stats:</source>
        <translation>Valores por &quot;abastecimento&quot;:</translation>
    </message>
    <message>
        <source>Error printing statistics: </source>
        <translation>Erro ao imprimir as estatísticas: </translation>
    </message>
    <message>
        <source>Error preparing to print: </source>
        <translation>Erro ao preparar a impressão: </translation>
    </message>
    <message>
        <source>Selected printer font: %1, is invalid for this printer.  Will attempt to use `Roman&apos;...</source>
        <translation>A fonte de impressora escolhida, %1, não é válida para esta impressora.  Será tentada `Roman&apos;...</translation>
    </message>
    <message>
        <source>`Roman&apos; font is invalid for this printer.  Will use printer&apos;s default font.</source>
        <translation>A fonte `Roman&apos; não é válida para esta impressora.  Será usada a fonte padrão da impressora.</translation>
    </message>
    <message>
        <source>Left out of the totals</source>
        <translation>Fora dos totais</translation>
    </message>
    <message>
        <source>ending year</source>
        <translation>ano final</translation>
    </message>
    <message>
        <source>ending year - %1</source>
        <translation>ano final - %1</translation>
    </message>
    <message>
        <source>Tukan Statistics</source>
        <translation>Estatísticas do Tukan</translation>
    </message>
    <message>
        <source>%1 (the worst)</source>
        <translation>%1 (o pior)</translation>
    </message>
    <message>
        <source>%1 (the best)</source>
        <translation>%1 (o melhor)</translation>
    </message>
    <message>
        <source>Vehicle name</source>
        <translation>Nome do veículo</translation>
    </message>
    <message>
        <source>Calculating Statistics...</source>
        <translation>Calculando estatísticas...</translation>
    </message>
    <message>
        <source>Percent finished</source>
        <translation>Percentual concluído</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimir...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Starting Date:</source>
        <translation>Data inicial:</translation>
    </message>
    <message>
        <source>Ending Date:</source>
        <translation>Data final:</translation>
    </message>
    <message>
        <source>Error with Ending Date key filter: </source>
        <translation>Erro do filtro de teclado da data final: </translation>
    </message>
    <message>
        <source>Total Months:</source>
        <translation>Total de meses:</translation>
    </message>
    <message>
        <source>Overall Summary</source>
        <translation>Resumo geral</translation>
    </message>
    <message>
        <source>Count %1 in the summary totals</source>
        <translation>Contar %1 nos totais do resumo</translation>
    </message>
    <message>
        <source>Annual History year of column %1</source>
        <translation>Ano da coluna %1 do histórico anual</translation>
    </message>
    <message>
        <source>Count %1 in the annual history totals</source>
        <translation>Contar %1 nos totais do histórico anual</translation>
    </message>
    <message>
        <source>Total # of Entries:</source>
        <translation>Total de lançamentos:</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>Avg./ Year</source>
        <translation>Média/ ano</translation>
    </message>
    <message>
        <source>Avg./Month:</source>
        <translation>Média/mês:</translation>
    </message>
    <message>
        <source>Avg./Week:</source>
        <translation>Média/semana:</translation>
    </message>
    <message>
        <source>Avg.</source>
        <translation>Média</translation>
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
        <translation>Histórico anual %1 %2</translation>
    </message>
    <message>
        <source>Error calculating statistics for Insurance:</source>
        <translation>Erro ao calcular as estatísticas de seguro:</translation>
    </message>
    <message>
        <source>Error calculating statistics for DMV Charges:</source>
        <translation>Erro ao calcular as estatísticas de licenciamento:</translation>
    </message>
    <message>
        <source>Error calculating statistics for Purchase Expenses:</source>
        <translation>Erro ao calcular as estatísticas de compra:</translation>
    </message>
    <message>
        <source>Error calculating statistics for Other Expenses:</source>
        <translation>Erro ao calcular as estatísticas de outras despesas:</translation>
    </message>
    <message>
        <source>Tukan error calculating dates &amp; mileages: </source>
        <translation>Erro do Tukan ao calcular datas e quilometragens: </translation>
    </message>
    <message>
        <source>A starting date must be entered</source>
        <translation>É preciso digitar uma data inicial</translation>
    </message>
    <message>
        <source>And ending date must be entered</source>
        <translation>É preciso digitar uma data final</translation>
    </message>
    <message>
        <source>A starting mileage must be entered</source>
        <translation>É preciso digitar uma quilometragem inicial</translation>
    </message>
    <message>
        <source>An ending mileage must be entered</source>
        <translation>É preciso digitar uma quilometragem final</translation>
    </message>
    <message>
        <source>Starting mileage is not in a valid format</source>
        <translation>A quilometragem inicial não tem um formato válido</translation>
    </message>
    <message>
        <source>Starting date is not in a valid format. %1</source>
        <translation>A data inicial não tem um formato válido. %1</translation>
    </message>
    <message>
        <source>Ending mileage is not in a valid format</source>
        <translation>A quilometragem final não tem um formato válido</translation>
    </message>
    <message>
        <source>Ending date is not in a valid format. %1</source>
        <translation>A data final não tem um formato válido. %1</translation>
    </message>
    <message>
        <source>Ending date must succeed starting date</source>
        <translation>A data final deve ser posterior à inicial</translation>
    </message>
    <message>
        <source>Ending mileage must succeed starting mileage</source>
        <translation>A quilometragem final deve ser maior que a inicial</translation>
    </message>
    <message>
        <source>Error testing range constraints: </source>
        <translation>Erro ao verificar os limites do intervalo: </translation>
    </message>
    <message>
        <source>Error attempting to determine ending mileage: </source>
        <translation>Erro ao determinar a quilometragem final: </translation>
    </message>
    <message>
        <source>Error calculating gasoline statistics: </source>
        <translation>Erro ao calcular as estatísticas de abastecimento: </translation>
    </message>
    <message>
        <source>Error calculating maintenance statistics: </source>
        <translation>Erro ao calcular as estatísticas de manutenção: </translation>
    </message>
    <message>
        <source>Error tabulating summary table: </source>
        <translation>Erro ao montar o resumo: </translation>
    </message>
    <message>
        <source>Error calculating annual history: </source>
        <translation>Erro ao calcular o histórico anual: </translation>
    </message>
    <message>
        <source>Maintenance:</source>
        <translation>Manutenção:</translation>
    </message>
    <message>
        <source>Insurance:</source>
        <translation>Seguro:</translation>
    </message>
    <message>
        <source>DMV:</source>
        <translation>Licenciamento:</translation>
    </message>
    <message>
        <source>Purchase:</source>
        <translation>Compra:</translation>
    </message>
    <message>
        <source>Totals:</source>
        <translation>Totais:</translation>
    </message>
    <message>
        <source>Share of the energy cost: %1 %</source>
        <translation>Parte do custo de energia: %1 %</translation>
    </message>
    <message>
        <source>%1 share of the energy cost in percent</source>
        <translation>Parte de %1 no custo de energia em porcentagem</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1: Total # of Entries</source>
        <translation>%1: total de lançamentos</translation>
    </message>
    <message>
        <source>Error calculating second energy statistics: </source>
        <translation>Erro ao calcular as estatísticas da segunda energia: </translation>
    </message>
    <message>
        <source>Total [$]</source>
        <translation>Total [$]</translation>
    </message>
    <message>
        <source>Avg.[$]/Yr.</source>
        <translation>Média [$]/ano</translation>
    </message>
    <message>
        <source>Avg.[$]/Mo.</source>
        <translation>Média [$]/mês</translation>
    </message>
    <message>
        <source>Avg.[$]/Wk.</source>
        <translation>Média [$]/sem.</translation>
    </message>
    <message>
        <source>Avg.[$]/[Mi.]</source>
        <translation>Média [$]/[Mi.]</translation>
    </message>
    <message>
        <source>Total [Gallons]:</source>
        <translation>Total de [Gallons]:</translation>
    </message>
    <message>
        <source>Avg. [Gallons]/Year</source>
        <translation>Média [Gallons]/ano</translation>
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
        <translation>Total de [Miles]: </translation>
    </message>
    <message>
        <source>[Gallons] of [Gasoline] Used:</source>
        <translation>[Gallons] de [Gasoline] usados:</translation>
    </message>
    <message>
        <source>Avg. [Gallons]/Year:</source>
        <translation>Média [Gallons]/ano:</translation>
    </message>
    <message>
        <source>Avg. [Gallons]/Mo.:</source>
        <translation>Média [Gallons]/mês:</translation>
    </message>
    <message>
        <source>Avg. [Gallons]/Wk.:</source>
        <translation>Média [Gallons]/sem.:</translation>
    </message>
    <message>
        <source>[Miles/Gallon]:</source>
        <translation>[Miles/Gallon]:</translation>
    </message>
    <message>
        <source>Cost/[Mile]:</source>
        <translation>Custo/[Mile]:</translation>
    </message>
    <message>
        <source>Cost/[Gallon]:</source>
        <translation>Custo/[Gallon]:</translation>
    </message>
    <message>
        <source>[MPG]: the lower figure is the better one, so High is the worst fill-up and Low the best.</source>
        <translation>[MPG]: o valor mais baixo é o melhor, então Máx. é o pior abastecimento e Mín. o melhor.</translation>
    </message>
    <message>
        <source>Rows outside the range</source>
        <translation>Linhas fora do intervalo</translation>
    </message>
    <message>
        <source>&amp;Include Them</source>
        <translation>&amp;Incluí-las</translation>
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
        <translation>Total de [Miles]:</translation>
    </message>
    <message>
        <source>Avg. [Miles] Per Year:</source>
        <translation>Média de [Miles] por ano:</translation>
    </message>
    <message>
        <source>Avg. [Miles] Per Month:</source>
        <translation>Média de [Miles] por mês:</translation>
    </message>
    <message>
        <source>Avg. [Miles] Per Week:</source>
        <translation>Média de [Miles] por semana:</translation>
    </message>
    <message>
        <source>Both energies: Cost Per [Mile]:</source>
        <translation>As duas energias: custo por [Mile]:</translation>
    </message>
    <message>
        <source>Both energies: Cost Per [Mile]</source>
        <translation>As duas energias: custo por [Mile]</translation>
    </message>
    <message>
        <source>[Gasoline]: Total # of Entries</source>
        <translation>[Gasoline]: total de lançamentos</translation>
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
        <translation>Custo por [Mile]:</translation>
    </message>
    <message>
        <source>Cost Per [Gallon]:</source>
        <translation>Custo por [Gallon]:</translation>
    </message>
    <message>
        <source>maintenance</source>
        <translation>manutenção</translation>
    </message>
    <message>
        <source>insurance</source>
        <translation>seguro</translation>
    </message>
    <message>
        <source>DMV</source>
        <translation>licenciamento</translation>
    </message>
    <message>
        <source>purchase</source>
        <translation>compra</translation>
    </message>
    <message>
        <source>other expense</source>
        <translation>outra despesa</translation>
    </message>
    <message>
        <source>before the start</source>
        <translation>antes do início</translation>
    </message>
    <message>
        <source>after the last fill-up</source>
        <translation>depois do último abastecimento</translation>
    </message>
    <message>
        <source>after the ending date</source>
        <translation>depois da data final</translation>
    </message>
    <message numerus="yes">
        <source>%n %1 row %2 is outside the range</source>
        <comment>%n %1 rows %2 are outside the range</comment>
        <translation>
            <numerusform>%n linha (%1) %2 está fora do intervalo</numerusform>
            <numerusform>%n linhas (%1) %2 estão fora do intervalo</numerusform>
        </translation>
    </message>
    <message>
        <source>[Gasoline]:</source>
        <translation>[Gasoline]:</translation>
    </message>
    <message>
        <source>Avg. [$]/Yr.</source>
        <translation>Média [$]/ano</translation>
    </message>
    <message>
        <source>Avg. [$]/Mo.</source>
        <translation>Média [$]/mês</translation>
    </message>
    <message>
        <source>Avg. [$]/Wk.</source>
        <translation>Média [$]/sem.</translation>
    </message>
    <message>
        <source>Avg. [$]/[Mi.]</source>
        <translation>Média [$]/[Mi.]</translation>
    </message>
    <message>
        <source>Both energies: %1 %2; %3 %4 %, %5 %6 % of the energy cost.</source>
        <translation>As duas energias: %1 %2; %3 %4 %, %5 %6 % do custo de energia.</translation>
    </message>
</context>
<context>
    <name>Storage</name>
    <message>
        <source>Error saving `last saved&apos; data to disk: </source>
        <translation>Erro ao salvar os dados da última sessão: </translation>
    </message>
    <message>
        <source>Error loading `last saved&apos; data: </source>
        <translation>Erro ao carregar os dados da última sessão: </translation>
    </message>
    <message>
        <source>Error loading `last saved&apos; vehicle</source>
        <translation>Erro ao carregar o veículo da última sessão</translation>
    </message>
    <message>
        <source>Error loading data: </source>
        <translation>Erro ao carregar os dados: </translation>
    </message>
    <message>
        <source>%1 holds more than %2 rows: only the first %2 are shown, and saving keeps the whole file as a backup.</source>
        <translation>%1 tem mais de %2 linhas: só as %2 primeiras são mostradas, e ao salvar o arquivo inteiro é guardado como cópia de segurança.</translation>
    </message>
    <message>
        <source>Error saving data to disk: </source>
        <translation>Erro ao salvar os dados: </translation>
    </message>
    <message>
        <source>the table shown</source>
        <translation>a tabela mostrada</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recarregar</translation>
    </message>
    <message>
        <source>%1 had not loaded whole, so its old content was kept as %2.</source>
        <translation>%1 não tinha sido carregado por inteiro, então seu conteúdo antigo foi guardado como %2.</translation>
    </message>
    <message>
        <source>Tukan Caution</source>
        <translation>Cuidado do Tukan</translation>
    </message>
    <message>
        <source>Data has changed but has not been saved.<byte value="xd"/>Save the changes before exiting?</source>
        <translation>Os dados mudaram mas não foram salvos.
Salvar as alterações antes de sair?</translation>
    </message>
    <message>
        <source>Tukan Warning</source>
        <translation>Aviso do Tukan</translation>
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
        <translation>Manutenção</translation>
    </message>
    <message>
        <source>Insurance</source>
        <translation>Seguro</translation>
    </message>
    <message>
        <source>DMV</source>
        <translation>licenciamento</translation>
    </message>
    <message>
        <source>Purchase</source>
        <translation>Compra</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Outros</translation>
    </message>
    <message>
        <source>Second energy</source>
        <translation>Segunda energia</translation>
    </message>
</context>
<context>
    <name>Tools</name>
    <message>
        <source>Error testing filler data: </source>
        <translation>Erro ao verificar os dados do preenchedor: </translation>
    </message>
    <message>
        <source>&quot;Total Cost&quot; has not been entered</source>
        <translation>&quot;Custo total&quot; não foi digitado</translation>
    </message>
    <message>
        <source>Total Cost entry is in an invalid format</source>
        <translation>O custo total não tem um formato válido</translation>
    </message>
    <message>
        <source>&quot;Starting Date&quot; has not been entered</source>
        <translation>&quot;Data inicial&quot; não foi digitada</translation>
    </message>
    <message>
        <source>Starting Date is invalid. %1</source>
        <translation>A data inicial é inválida. %1</translation>
    </message>
    <message>
        <source>Error: Starting date precedes starting date of vehicle</source>
        <translation>Erro: a data inicial é anterior à data inicial do veículo</translation>
    </message>
    <message>
        <source>&quot;Number of Months&quot; has not been entered</source>
        <translation>&quot;Número de meses&quot; não foi digitado</translation>
    </message>
    <message>
        <source>Number of months is in an invalid format</source>
        <translation>O número de meses não tem um formato válido</translation>
    </message>
    <message>
        <source>Divide expense into %1 months?</source>
        <translation>Dividir a despesa em %1 meses?</translation>
    </message>
    <message>
        <source>Tukan Warning</source>
        <translation>Aviso do Tukan</translation>
    </message>
    <message>
        <source>Number of months must be greater than one</source>
        <translation>O número de meses deve ser maior que um</translation>
    </message>
    <message>
        <source>Error:  Number of rows necessary for this data exceeds the number of available rows in the table.</source>
        <translation>Erro:  o número de linhas necessárias passa do número de linhas livres da tabela.</translation>
    </message>
    <message>
        <source>Error creating filler data: </source>
        <translation>Erro ao criar os dados do preenchedor: </translation>
    </message>
    <message>
        <source>Data not entered into table</source>
        <translation>Dados não lançados na tabela</translation>
    </message>
    <message>
        <source>).  Data not entered</source>
        <translation>).  Dados não lançados</translation>
    </message>
    <message>
        <source>Table Filler Error: </source>
        <translation>Erro do preenchedor de tabela: </translation>
    </message>
    <message>
        <source>).  Will re-load origional data...</source>
        <translation>).  Os dados originais serão recarregados...</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Start Mileage</source>
        <translation>Quilometragem inicial</translation>
    </message>
    <message>
        <source>End Mileage</source>
        <translation>Quilometragem final</translation>
    </message>
    <message>
        <source>Gallons</source>
        <translation>Galões</translation>
    </message>
    <message>
        <source>Cost Per Gallon</source>
        <translation>Custo por galão</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Observações</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>Milhas</translation>
    </message>
    <message>
        <source>Miles Per Gallon</source>
        <translation>Milhas por galão</translation>
    </message>
    <message>
        <source>Cost Per Mile</source>
        <translation>Custo por milha</translation>
    </message>
    <message>
        <source>Mileage</source>
        <translation>Quilometragem</translation>
    </message>
    <message>
        <source>Service Performed</source>
        <translation>Serviço realizado</translation>
    </message>
    <message>
        <source>Mechanic</source>
        <translation>Oficina</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Custo</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Sort Maintenance Table By:</source>
        <translation>Ordenar a tabela de manutenção por:</translation>
    </message>
    <message>
        <source>Sort Insurance Table By:</source>
        <translation>Ordenar a tabela de seguro por:</translation>
    </message>
    <message>
        <source>Sort DMV Expenses Table By:</source>
        <translation>Ordenar a tabela de licenciamento por:</translation>
    </message>
    <message>
        <source>Sort Purchase Expenses Table By:</source>
        <translation>Ordenar a tabela de compra por:</translation>
    </message>
    <message>
        <source>Sort `Other Expenses&apos; Table By:</source>
        <translation>Ordenar a tabela `Outras despesas&apos; por:</translation>
    </message>
    <message>
        <source>Sorted by %1, descending</source>
        <translation>Ordenado por %1, decrescente</translation>
    </message>
    <message>
        <source>Sorted by %1, ascending</source>
        <translation>Ordenado por %1, crescente</translation>
    </message>
    <message>
        <source>Error while preparing to sort table: </source>
        <translation>Erro ao preparar a ordenação da tabela: </translation>
    </message>
    <message>
        <source>Note:  One or more of the dates is in an invalid format</source>
        <translation>Observação:  uma ou mais datas têm formato inválido</translation>
    </message>
    <message>
        <source>Note:  One or more of the numbers is in an invalid format</source>
        <translation>Observação:  um ou mais números têm formato inválido</translation>
    </message>
    <message>
        <source>).  Table not sorted</source>
        <translation>).  Tabela não ordenada</translation>
    </message>
    <message>
        <source>Error during sorting: </source>
        <translation>Erro durante a ordenação: </translation>
    </message>
    <message>
        <source>).  Will restore previous data.</source>
        <translation>).  Os dados anteriores serão restaurados.</translation>
    </message>
    <message>
        <source>Error preparing for sorting: </source>
        <translation>Erro ao preparar a ordenação: </translation>
    </message>
    <message>
        <source>).  Table not sorted.</source>
        <translation>).  Tabela não ordenada.</translation>
    </message>
    <message>
        <source>Data has changed and has not been saved (and will be lost if it isn&apos;t).  Save the changes first?</source>
        <translation>Os dados mudaram e não foram salvos (e serão perdidos se não forem).  Salvar as alterações primeiro?</translation>
    </message>
    <message>
        <source>Tukan Table Sorter</source>
        <translation>Ordenador de tabelas do Tukan</translation>
    </message>
    <message>
        <source>Error setting up sorting form: </source>
        <translation>Erro ao preparar o formulário de ordenação: </translation>
    </message>
    <message>
        <source>Sort Type</source>
        <translation>Tipo de ordenação</translation>
    </message>
    <message>
        <source>Descending Sort</source>
        <translation>Ordem decrescente</translation>
    </message>
    <message>
        <source>Ascending Sort</source>
        <translation>Ordem crescente</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Ordenar</translation>
    </message>
    <message>
        <source>Error with table sorter: </source>
        <translation>Erro do ordenador de tabelas: </translation>
    </message>
    <message>
        <source>Tukan Table Filler</source>
        <translation>Preenchedor de tabelas do Tukan</translation>
    </message>
    <message>
        <source>Expense Description:</source>
        <translation>Descrição da despesa:</translation>
    </message>
    <message>
        <source>Total Cost:</source>
        <translation>Custo total:</translation>
    </message>
    <message>
        <source>Starting Date:</source>
        <translation>Data inicial:</translation>
    </message>
    <message>
        <source>Number of Months:</source>
        <translation>Número de meses:</translation>
    </message>
    <message>
        <source>Monthly Expense:</source>
        <translation>Despesa mensal:</translation>
    </message>
    <message>
        <source>Monthly Expense</source>
        <translation>Despesa mensal</translation>
    </message>
    <message>
        <source>Test Data</source>
        <translation>Testar dados</translation>
    </message>
    <message>
        <source>Enter Data Into Table</source>
        <translation>Lançar dados na tabela</translation>
    </message>
    <message>
        <source>Table Filler</source>
        <translation>Preenchedor de tabela</translation>
    </message>
    <message>
        <source>Error filtering input: %1 (Error #%2%3)</source>
        <translation>Erro ao filtrar a entrada: %1 (Erro #%2%3)</translation>
    </message>
    <message>
        <source>Sort [Gasoline] Table By:</source>
        <translation>Ordenar a tabela de [Gasoline] por:</translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message>
        <source>Tukan:  Export to CSV</source>
        <translation>Tukan:  Exportar para CSV</translation>
    </message>
    <message>
        <source>All six tables and the reminders</source>
        <translation>As seis tabelas e os lembretes</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Procurar...</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Pasta:</translation>
    </message>
    <message>
        <source>Only rows dated from</source>
        <translation>Só linhas com data a partir de</translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Mark the files as UTF-8 for spreadsheets (byte-order mark)</source>
        <translation>Marcar os arquivos como UTF-8 para planilhas (marca de ordem de bytes)</translation>
    </message>
    <message>
        <source>Copy the attached receipts into a folder beside them</source>
        <translation>Copiar os comprovantes anexados para uma pasta ao lado</translation>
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
        <translation>Exportar para</translation>
    </message>
    <message>
        <source>Error exporting tables: </source>
        <translation>Erro ao exportar as tabelas: </translation>
    </message>
    <message>
        <source>There is no folder %1.</source>
        <translation>Não existe a pasta %1.</translation>
    </message>
    <message>
        <source>Tukan Warning</source>
        <translation>Aviso do Tukan</translation>
    </message>
    <message>
        <source>Tukan</source>
        <translation>Tukan</translation>
    </message>
    <message>
        <source>Tukan:  Import History</source>
        <translation>Tukan:  Importar histórico</translation>
    </message>
    <message>
        <source>File format</source>
        <translation>Formato do arquivo</translation>
    </message>
    <message>
        <source>Encoding of the file</source>
        <translation>Codificação do arquivo</translation>
    </message>
    <message>
        <source>Field separator of the file</source>
        <translation>Separador de campos do arquivo</translation>
    </message>
    <message>
        <source>Decimal mark</source>
        <translation>Separador decimal</translation>
    </message>
    <message>
        <source>Point (12.5)</source>
        <translation>Ponto (12.5)</translation>
    </message>
    <message>
        <source>Comma (12,5)</source>
        <translation>Vírgula (12,5)</translation>
    </message>
    <message>
        <source>Date order</source>
        <translation>Ordem das datas</translation>
    </message>
    <message>
        <source>Distance unit of the file</source>
        <translation>Unidade de distância do arquivo</translation>
    </message>
    <message>
        <source>Volume unit of the file</source>
        <translation>Unidade de volume do arquivo</translation>
    </message>
    <message>
        <source>Vehicle in the file</source>
        <translation>Veículo no arquivo</translation>
    </message>
    <message>
        <source>File format:</source>
        <translation>Formato do arquivo:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Codificação:</translation>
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
        <translation>Ordem das datas:</translation>
    </message>
    <message>
        <source>Distances in:</source>
        <translation>Distâncias em:</translation>
    </message>
    <message>
        <source>Volumes in:</source>
        <translation>Volumes em:</translation>
    </message>
    <message>
        <source>Vehicle in the file:</source>
        <translation>Veículo no arquivo:</translation>
    </message>
    <message>
        <source>Categories go to</source>
        <translation>As categorias vão para</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabela</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colunas</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Column of the file</source>
        <translation>Coluna do arquivo</translation>
    </message>
    <message>
        <source>What the import would do</source>
        <translation>O que a importação faria</translation>
    </message>
    <message>
        <source>What the import converts into the vehicle&apos;s units</source>
        <translation>O que a importação converte para as unidades do veículo</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <source>(choose: the dates fit both)</source>
        <translation>(escolher: as datas servem para ambas)</translation>
    </message>
    <message>
        <source>Month first (m/d/y)</source>
        <translation>Mês primeiro (m/d/y)</translation>
    </message>
    <message>
        <source>Day first (d/m/y)</source>
        <translation>Dia primeiro (d/m/y)</translation>
    </message>
    <message>
        <source>Table for %1</source>
        <translation>Tabela para %1</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(nenhuma)</translation>
    </message>
    <message>
        <source>Error reading the file: </source>
        <translation>Erro ao ler o arquivo: </translation>
    </message>
    <message>
        <source>Source lines (%1)</source>
        <translation>Linhas de origem (%1)</translation>
    </message>
    <message>
        <source>%1 new rows (%2 with a warning), %3 already in the tables, %4 skipped.</source>
        <translation>%1 linhas novas (%2 com aviso), %3 já nas tabelas, %4 ignoradas.</translation>
    </message>
    <message>
        <source> Choose the date order: the file&apos;s dates fit both.</source>
        <translation> Escolha a ordem das datas: as datas do arquivo servem para ambas.</translation>
    </message>
    <message>
        <source> The file does not name its units: check them.</source>
        <translation> O arquivo não diz suas unidades: confira-as.</translation>
    </message>
    <message>
        <source>Error importing history: </source>
        <translation>Erro ao importar o histórico: </translation>
    </message>
    <message>
        <source>Tukan:  Import Report</source>
        <translation>Tukan:  Relatório da importação</translation>
    </message>
    <message>
        <source>Report of the import</source>
        <translation>Relatório da importação</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>C&amp;opiar</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>&amp;Salvar como...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Error saving the report: </source>
        <translation>Erro ao salvar o relatório: </translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Salvar relatório</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Arquivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>Becomes</source>
        <translation>Vira</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Por quê</translation>
    </message>
    <message>
        <source>Import History</source>
        <translation>Importar histórico</translation>
    </message>
    <message>
        <source>Error importing history from `%1&apos;: </source>
        <translation>Erro ao importar o histórico de `%1&apos;: </translation>
    </message>
    <message>
        <source>%1 is not a file that can be imported: only regular files can.</source>
        <translation>%1 não é um arquivo que possa ser importado: só arquivos comuns podem.</translation>
    </message>
    <message>
        <source>The file is too large to be a logbook&apos;s export.</source>
        <translation>O arquivo é grande demais para ser a exportação de um diário.</translation>
    </message>
    <message>
        <source>&amp;Import History...</source>
        <translation>&amp;Importar histórico...</translation>
    </message>
    <message>
        <source>&amp;Export to CSV...</source>
        <translation>&amp;Exportar para CSV...</translation>
    </message>
    <message>
        <source>Error setting the vehicle&apos;s energy: </source>
        <translation>Erro ao definir a energia do veículo: </translation>
    </message>
    <message>
        <source>The file holds fill-ups of %1, which %2 does not run on. Make it &quot;%3&quot;, so that they have a table of their own?</source>
        <translation>O arquivo tem abastecimentos de %1, que %2 não usa. Defini-lo como &quot;%3&quot;, para que tenham uma tabela própria?</translation>
    </message>
    <message>
        <source>Plain numbers, as any program reads them back: %1 and %2, commas between the fields</source>
        <translation>Números simples, como qualquer programa os lê de volta: %1 e %2, vírgulas entre os campos</translation>
    </message>
    <message>
        <source>As this vehicle writes numbers, for a spreadsheet: %1 and %2, semicolons between the fields</source>
        <translation>Como este veículo escreve os números, para uma planilha: %1 e %2, ponto e vírgula entre os campos</translation>
    </message>
    <message>
        <source>As this vehicle writes numbers, for a spreadsheet: %1 and %2, commas between the fields</source>
        <translation>Como este veículo escreve os números, para uma planilha: %1 e %2, vírgulas entre os campos</translation>
    </message>
    <message>
        <source>The open table: %1</source>
        <translation>A tabela aberta: %1</translation>
    </message>
    <message>
        <source>The open table</source>
        <translation>A tabela aberta</translation>
    </message>
    <message>
        <source>Numbers and dates</source>
        <translation>Números e datas</translation>
    </message>
    <message>
        <source>These files are there already:%1<byte value="xd"/>Replace them?</source>
        <translation>Estes arquivos já existem:%1<byte value="xd"/>Substituí-los?</translation>
    </message>
    <message>
        <source>Not every table was exported:<byte value="xd"/>%1</source>
        <translation>Nem todas as tabelas foram exportadas:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Exported to %1:<byte value="xd"/>%2</source>
        <translation>Exportado para %1:<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>semicolon</source>
        <translation>ponto e vírgula</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>tabulação</translation>
    </message>
    <message>
        <source>comma</source>
        <translation>vírgula</translation>
    </message>
    <message>
        <source>Column for %1</source>
        <translation>Coluna para %1</translation>
    </message>
    <message>
        <source>%1 (%2) refused</source>
        <translation>%1 (%2) recusada</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Refused: %1.</source>
        <translation>Recusada: %1.</translation>
    </message>
    <message>
        <source>The file&apos;s dates fit both orders: they are read as %1, the vehicle&apos;s order, in which Tukan wrote them.</source>
        <translation>As datas do arquivo servem para as duas ordens: são lidas como %1, a ordem do veículo, na qual o Tukan as escreveu.</translation>
    </message>
    <message>
        <source>Logbook files (*.csv *.txt);;All files (*)</source>
        <translation>Arquivos de registro (*.csv *.txt);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Vehicle</source>
        <translation>Veículo</translation>
    </message>
    <message>
        <source>Odometer</source>
        <translation>Quilometragem</translation>
    </message>
    <message>
        <source>Trip distance</source>
        <translation>Distância do trajeto</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>Preço por unidade</translation>
    </message>
    <message>
        <source>Total cost</source>
        <translation>Custo total</translation>
    </message>
    <message>
        <source>Partial fill-up</source>
        <translation>Abastecimento parcial</translation>
    </message>
    <message>
        <source>Full tank</source>
        <translation>Tanque cheio</translation>
    </message>
    <message>
        <source>Missed fill-up</source>
        <translation>Abastecimento não registrado</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Posto</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Observações</translation>
    </message>
    <message numerus="yes">
        <source>The file names %n attached file for rows already in the tables: Import attaches it to them.</source>
        <comment>The file names %n attached files for rows already in the tables: Import attaches them.</comment>
        <translation>
            <numerusform>O arquivo cita %n anexo para linhas que já estão nas tabelas: Importar o anexa a elas.</numerusform>
            <numerusform>O arquivo cita %n anexos para linhas que já estão nas tabelas: Importar os anexa a elas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n attached file named in the file is on its row now.</source>
        <comment>%n attached files named in the file are on their rows now.</comment>
        <translation>
            <numerusform>%n anexo citado no arquivo está agora na sua linha.</numerusform>
            <numerusform>%n anexos citados no arquivo estão agora nas suas linhas.</numerusform>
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
        <translation>Diesel</translation>
    </message>
    <message>
        <source>Electricity</source>
        <translation>Eletricidade</translation>
    </message>
    <message>
        <source>Imp. Gal.</source>
        <translation>Gal. imp.</translation>
    </message>
    <message>
        <source>Imp. Gallons</source>
        <translation>Galões imp.</translation>
    </message>
    <message>
        <source>Litres</source>
        <translation>Litros</translation>
    </message>
    <message>
        <source>Imp. Gallon</source>
        <translation>Galão imp.</translation>
    </message>
    <message>
        <source>Litre</source>
        <translation>Litro</translation>
    </message>
    <message>
        <source>Miles Per Gallon</source>
        <translation>Milhas por galão</translation>
    </message>
    <message>
        <source>Miles/Gallon</source>
        <translation>Milhas/galão</translation>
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
        <translation>Galões</translation>
    </message>
    <message>
        <source>Gallon</source>
        <translation>Galão</translation>
    </message>
    <message>
        <source>Gal.</source>
        <translation>Gal.</translation>
    </message>
    <message>
        <source>Mileage</source>
        <translation>Quilometragem</translation>
    </message>
    <message>
        <source>Odometer</source>
        <translation>Quilometragem</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>Milhas</translation>
    </message>
    <message>
        <source>Mile</source>
        <translation>Milha</translation>
    </message>
    <message>
        <source>Mi.</source>
        <translation>Mi.</translation>
    </message>
    <message>
        <source>month/day/year, for example 4/15/25</source>
        <translation>mês/dia/ano, por exemplo 4/15/25</translation>
    </message>
    <message>
        <source>day/month/year, for example 15/4/25</source>
        <translation>dia/mês/ano, por exemplo 15/4/25</translation>
    </message>
    <message>
        <source>year-month-day, for example 2025-04-15</source>
        <translation>ano-mês-dia, por exemplo 2025-04-15</translation>
    </message>
    <message>
        <source>gasoline</source>
        <translation>gasolina</translation>
    </message>
    <message>
        <source>diesel</source>
        <translation>diesel</translation>
    </message>
    <message>
        <source>electricity</source>
        <translation>eletricidade</translation>
    </message>
    <message>
        <source>miles</source>
        <translation>milhas</translation>
    </message>
    <message>
        <source>mile</source>
        <translation>milha</translation>
    </message>
    <message>
        <source>Kilometres</source>
        <translation>Quilômetros</translation>
    </message>
    <message>
        <source>US gallons</source>
        <translation>Galões americanos</translation>
    </message>
    <message>
        <source>Imperial gallons</source>
        <translation>Galões imperiais</translation>
    </message>
    <message>
        <source>month/day/year</source>
        <translation>mês/dia/ano</translation>
    </message>
    <message>
        <source>day/month/year</source>
        <translation>dia/mês/ano</translation>
    </message>
    <message>
        <source>year-month-day</source>
        <translation>ano-mês-dia</translation>
    </message>
    <message>
        <source>MPG (US)</source>
        <translation>MPG (EUA)</translation>
    </message>
    <message>
        <source>MPG (imperial)</source>
        <translation>MPG (imperial)</translation>
    </message>
    <message>
        <source>January</source>
        <translation>janeiro</translation>
    </message>
    <message>
        <source>February</source>
        <translation>fevereiro</translation>
    </message>
    <message>
        <source>March</source>
        <translation>março</translation>
    </message>
    <message>
        <source>April</source>
        <translation>abril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>junho</translation>
    </message>
    <message>
        <source>July</source>
        <translation>julho</translation>
    </message>
    <message>
        <source>August</source>
        <translation>agosto</translation>
    </message>
    <message>
        <source>September</source>
        <translation>setembro</translation>
    </message>
    <message>
        <source>October</source>
        <translation>outubro</translation>
    </message>
    <message>
        <source>November</source>
        <translation>novembro</translation>
    </message>
    <message>
        <source>December</source>
        <translation>dezembro</translation>
    </message>
    <message>
        <source>February %1 has %2 days.</source>
        <translation>Fevereiro de %1 tem %2 dias.</translation>
    </message>
    <message>
        <source>%1 has %2 days.</source>
        <translation>%1 tem %2 dias.</translation>
    </message>
    <message>
        <source>kilometres</source>
        <translation>quilômetros</translation>
    </message>
    <message>
        <source>imperial gallons</source>
        <translation>galões imperiais</translation>
    </message>
    <message>
        <source>litres</source>
        <translation>litros</translation>
    </message>
    <message>
        <source>The currency symbol may have at most 3 characters.</source>
        <translation>O símbolo da moeda pode ter no máximo 3 caracteres.</translation>
    </message>
    <message>
        <source>The currency symbol may not begin or end with a blank.</source>
        <translation>O símbolo da moeda não pode começar nem terminar com um espaço.</translation>
    </message>
    <message>
        <source>The currency symbol may not hold a digit, a double quote or a control character.</source>
        <translation>O símbolo da moeda não pode conter um dígito, aspas duplas nem um caractere de controle.</translation>
    </message>
    <message>
        <source>Error loading the units of vehicle %1: </source>
        <translation>Erro ao carregar as unidades do veículo %1: </translation>
    </message>
    <message>
        <source>The units file %1 is damaged: the vehicle is shown in miles, US gallons and dollars until its units are chosen again with Edit... in the vehicle list.</source>
        <translation>O arquivo de unidades %1 está danificado: o veículo é mostrado em milhas, galões americanos e dólares até que suas unidades sejam escolhidas de novo com Editar... na lista de veículos.</translation>
    </message>
    <message>
        <source>Tukan Warning</source>
        <translation>Aviso do Tukan</translation>
    </message>
    <message>
        <source>Error saving the units of vehicle %1: </source>
        <translation>Erro ao salvar as unidades do veículo %1: </translation>
    </message>
    <message>
        <source>A charge shows as: %1,  %2,  %3 at %4,  economy in %5</source>
        <translation>Uma recarga aparece assim: %1,  %2,  %3 a %4,  consumo em %5</translation>
    </message>
    <message>
        <source>A fill-up of %6 shows as: %1,  %2,  %3 at %4,  economy in %5</source>
        <translation>Um abastecimento de %6 aparece assim: %1,  %2,  %3 a %4,  consumo em %5</translation>
    </message>
    <message>
        <source>A fill-up shows as: %1,  %2,  %3 at %4,  economy in %5</source>
        <translation>Um abastecimento aparece assim: %1,  %2,  %3 a %4,  consumo em %5</translation>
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
        <translation>Escolha de veículo do Tukan</translation>
    </message>
    <message>
        <source>Error loading or setting up Choose Vehicle form: </source>
        <translation>Erro ao carregar ou preparar o formulário Escolher veículo: </translation>
    </message>
    <message>
        <source>Vehicle Name</source>
        <translation>Nome do veículo</translation>
    </message>
    <message>
        <source>License #</source>
        <translation>Placa</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>Data inicial</translation>
    </message>
    <message>
        <source>Start Mi.</source>
        <translation>Início Mi.</translation>
    </message>
    <message>
        <source>The vehicle list could not be read whole, so vehicles cannot be added, edited or removed.</source>
        <translation>A lista de veículos não pôde ser lida por inteiro, então não é possível adicionar, editar nem remover veículos.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Adicionar...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Editar...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Earlier Versions...</source>
        <translation>Versões anteriores...</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Escolher</translation>
    </message>
    <message>
        <source>This data folder is open read-only (another Tukan holds it), so vehicles cannot be added, edited or removed here.</source>
        <translation>Esta pasta de dados está aberta somente para leitura (outro Tukan a usa), então aqui não é possível adicionar, editar nem remover veículos.</translation>
    </message>
    <message>
        <source>Error selecting vehicle: </source>
        <translation>Erro ao escolher o veículo: </translation>
    </message>
    <message>
        <source>Error removing vehicle from list: </source>
        <translation>Erro ao remover o veículo da lista: </translation>
    </message>
    <message>
        <source>Error adding new vehicle: </source>
        <translation>Erro ao adicionar o novo veículo: </translation>
    </message>
    <message>
        <source>Error changing vehicle: </source>
        <translation>Erro ao alterar o veículo: </translation>
    </message>
    <message>
        <source>Tukan:  Edit Vehicle</source>
        <translation>Tukan:  Editar veículo</translation>
    </message>
    <message>
        <source>Tukan:  New Vehicle</source>
        <translation>Tukan:  Novo veículo</translation>
    </message>
    <message>
        <source>Vehicle Name:</source>
        <translation>Nome do veículo:</translation>
    </message>
    <message>
        <source>Vehicle License Plate:</source>
        <translation>Placa do veículo:</translation>
    </message>
    <message>
        <source>Starting Date:</source>
        <translation>Data inicial:</translation>
    </message>
    <message>
        <source>Starting Mileage:</source>
        <translation>Quilometragem inicial:</translation>
    </message>
    <message>
        <source>The license plate names this vehicle&apos;s data files, so it stays as it is.</source>
        <translation>A placa dá nome aos arquivos de dados deste veículo, então ela fica como está.</translation>
    </message>
    <message>
        <source>Figures already typed are not converted: a new distance or volume reads them in the new unit.</source>
        <translation>Valores já digitados não são convertidos: uma nova unidade de distância ou volume os lê na nova unidade.</translation>
    </message>
    <message>
        <source>Guessed from your system&apos;s settings: check them before you enter the vehicle. The starting date and mileage are typed in this style.</source>
        <translation>Deduzido das configurações do seu sistema: confira-as antes de lançar o veículo. A data inicial e a quilometragem são digitadas neste formato.</translation>
    </message>
    <message>
        <source>Error filtering vehicle name input: </source>
        <translation>Erro ao filtrar o nome do veículo: </translation>
    </message>
    <message>
        <source>Error filtering license plate input: </source>
        <translation>Erro ao filtrar a placa: </translation>
    </message>
    <message>
        <source>Error filtering start date input: </source>
        <translation>Erro ao filtrar a data inicial: </translation>
    </message>
    <message>
        <source>Error filtering starting mileage input: </source>
        <translation>Erro ao filtrar a quilometragem inicial: </translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Salvar alterações</translation>
    </message>
    <message>
        <source>Enter New Vehicle</source>
        <translation>Lançar novo veículo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Error entering new vehicle: </source>
        <translation>Erro ao lançar o novo veículo: </translation>
    </message>
    <message>
        <source>All information is necessary to enter a new vehicle</source>
        <translation>Todas as informações são necessárias para lançar um novo veículo</translation>
    </message>
    <message>
        <source>Date is not in a valid format. %1</source>
        <translation>A data não tem um formato válido. %1</translation>
    </message>
    <message>
        <source>Start mileage is not in a valid format</source>
        <translation>A quilometragem inicial não tem um formato válido</translation>
    </message>
    <message>
        <source>Start mileage must be between 0 and 1,000,000 miles</source>
        <translation>A quilometragem inicial deve estar entre 0 e 1,000,000 milhas</translation>
    </message>
    <message>
        <source>Start mileage must be between 0 and %1 miles</source>
        <translation>A quilometragem inicial deve estar entre 0 e %1 milhas</translation>
    </message>
    <message>
        <source>Start mileage must be between 0 and %1 km</source>
        <translation>A quilometragem inicial deve estar entre 0 e %1 km</translation>
    </message>
    <message>
        <source>Date is not in a valid format: type it as %1.</source>
        <translation>A data não tem um formato válido: digite-a como %1.</translation>
    </message>
    <message>
        <source>Error testing for license plate copy: </source>
        <translation>Erro ao verificar placa repetida: </translation>
    </message>
    <message>
        <source>the vehicle list</source>
        <translation>a lista de veículos</translation>
    </message>
    <message>
        <source>Error: A vehicle with this license plate has already been entered into the list</source>
        <translation>Erro: já há na lista um veículo com esta placa</translation>
    </message>
    <message>
        <source>Energy, units, money and number style</source>
        <translation>Energia, unidades, dinheiro e formato dos números</translation>
    </message>
    <message>
        <source>Runs on:</source>
        <translation>Usa:</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Distância:</translation>
    </message>
    <message>
        <source>Fuel volume:</source>
        <translation>Volume de combustível:</translation>
    </message>
    <message>
        <source>Fuel economy:</source>
        <translation>Consumo de combustível:</translation>
    </message>
    <message>
        <source>Currency symbol:</source>
        <translation>Símbolo da moeda:</translation>
    </message>
    <message>
        <source>Currency symbol stands:</source>
        <translation>O símbolo da moeda fica:</translation>
    </message>
    <message>
        <source>before the amount</source>
        <translation>antes do valor</translation>
    </message>
    <message>
        <source>after the amount</source>
        <translation>depois do valor</translation>
    </message>
    <message>
        <source>Numbers are written:</source>
        <translation>Os números são escritos:</translation>
    </message>
    <message>
        <source>Dates are written:</source>
        <translation>As datas são escritas:</translation>
    </message>
    <message>
        <source>Example of a fill-up in these units</source>
        <translation>Exemplo de abastecimento nestas unidades</translation>
    </message>
    <message>
        <source>Economy of %1:</source>
        <translation>Consumo de %1:</translation>
    </message>
    <message>
        <source>Internal error with vehicle list data: </source>
        <translation>Erro interno nos dados da lista de veículos: </translation>
    </message>
    <message>
        <source>Error loading vehicle list: </source>
        <translation>Erro ao carregar a lista de veículos: </translation>
    </message>
    <message>
        <source>Tukan Error</source>
        <translation>Erro do Tukan</translation>
    </message>
    <message>
        <source>TUKAN1VS.DAT holds more than 500 vehicles, the most one list can hold, so only the first 500 are shown and the list cannot be changed. To keep the others, move them to a second data folder: copy TUKAN1VS.DAT and their data files there, delete the extra vehicles&apos; lines from each copy of TUKAN1VS.DAT with a text editor, and start Tukan in that folder.</source>
        <translation>TUKAN1VS.DAT tem mais de 500 veículos, o máximo que uma lista comporta, então só os 500 primeiros são mostrados e a lista não pode ser alterada. Para manter os outros, mova-os para uma segunda pasta de dados: copie para lá o TUKAN1VS.DAT e os arquivos de dados deles, apague com um editor de texto as linhas dos veículos a mais de cada cópia do TUKAN1VS.DAT e inicie o Tukan nessa pasta.</translation>
    </message>
    <message>
        <source>License Plate</source>
        <translation>Placa</translation>
    </message>
    <message>
        <source>Next Reminder</source>
        <translation>Próximo lembrete</translation>
    </message>
    <message>
        <source>Delete the highlighted vehicle?</source>
        <translation>Excluir o veículo destacado?</translation>
    </message>
    <message numerus="yes">
        <source>Its %n attached file stays in the folder %1.</source>
        <comment>Its %n attached files stay in the folder %1.</comment>
        <translation>
            <numerusform>Seu %n arquivo anexado fica na pasta %1.</numerusform>
            <numerusform>Seus %n arquivos anexados ficam na pasta %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Tukan Warning</source>
        <translation>Aviso do Tukan</translation>
    </message>
    <message>
        <source>show the list as it is now, to choose the vehicle again</source>
        <translation>mostrar a lista como está agora, para escolher o veículo de novo</translation>
    </message>
    <message>
        <source>Note:  To completely remove the vehicle&apos;s files from your hard disk, the data files will also have to be deleted.</source>
        <translation>Observação:  para remover totalmente os arquivos do veículo do disco, também será preciso excluir os arquivos de dados.</translation>
    </message>
    <message>
        <source>%1 (the vehicle list) was changed by another program after Tukan read it. Both are kept: this change, and the other program&apos;s%2.</source>
        <translation>%1 (a lista de veículos) foi alterado por outro programa depois que o Tukan o leu. Os dois são mantidos: esta alteração e a do outro programa%2.</translation>
    </message>
    <message>
        <source>License plate as it will be kept</source>
        <translation>Placa como será guardada</translation>
    </message>
    <message>
        <source>Kept as %1: a license plate is its letters and digits, in capitals.</source>
        <translation>Guardada como %1: uma placa são suas letras e dígitos, em maiúsculas.</translation>
    </message>
</context>
</TS>
