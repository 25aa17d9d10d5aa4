<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>zelor::dialogs::TF_ImpressaoEtiquetasMensagem</name>
    <message>
        <location filename="../src/dialogs/TF_ImpressaoEtiquetasMensagem.cpp" line="60"/>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <location filename="../src/dialogs/TF_ImpressaoEtiquetasMensagem.cpp" line="62"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/dialogs/TF_ImpressaoEtiquetasMensagem.cpp" line="64"/>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>zelor::dialogs::TF_PesquisaGlobal5</name>
    <message>
        <location filename="../src/dialogs/TF_PesquisaGlobal5.cpp" line="60"/>
        <source>Pesquisa </source>
        <translation>Search </translation>
    </message>
    <message>
        <location filename="../src/dialogs/TF_PesquisaGlobal5.cpp" line="63"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/dialogs/TF_PesquisaGlobal5.cpp" line="65"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <location filename="../src/dialogs/TF_PesquisaGlobal5.cpp" line="67"/>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <location filename="../src/dialogs/TF_PesquisaGlobal5.cpp" line="69"/>
        <source>Localiza um registro</source>
        <translation>Finds a record</translation>
    </message>
    <message>
        <location filename="../src/dialogs/TF_PesquisaGlobal5.cpp" line="86"/>
        <source>Iniciado</source>
        <translation>Starting with</translation>
    </message>
    <message>
        <location filename="../src/dialogs/TF_PesquisaGlobal5.cpp" line="86"/>
        <source>Finalizado</source>
        <translation>Ending with</translation>
    </message>
    <message>
        <location filename="../src/dialogs/TF_PesquisaGlobal5.cpp" line="86"/>
        <source>Contendo</source>
        <translation>Containing</translation>
    </message>
    <message>
        <location filename="../src/dialogs/TF_PesquisaGlobal5.cpp" line="87"/>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Upper case</translation>
    </message>
    <message>
        <location filename="../src/dialogs/TF_PesquisaGlobal5.cpp" line="90"/>
        <source>Mi&amp;núsculas</source>
        <translation>&amp;Lower case</translation>
    </message>
    <message>
        <location filename="../src/dialogs/TF_PesquisaGlobal5.cpp" line="92"/>
        <source>&amp;Idêntico</source>
        <translation>&amp;Identical</translation>
    </message>
</context>
<context>
    <name>zelor::login::TF_ImpressaoEtiquetasLogin</name>
    <message>
        <location filename="../src/login/TF_ImpressaoEtiquetasLogin.cpp" line="162"/>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <location filename="../src/login/TF_ImpressaoEtiquetasLogin.cpp" line="163"/>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <location filename="../src/login/TF_ImpressaoEtiquetasLogin.cpp" line="164"/>
        <source>Senha</source>
        <translation>Password</translation>
    </message>
    <message>
        <location filename="../src/login/TF_ImpressaoEtiquetasLogin.cpp" line="165"/>
        <source>Linha</source>
        <translation>Line</translation>
    </message>
    <message>
        <location filename="../src/login/TF_ImpressaoEtiquetasLogin.cpp" line="166"/>
        <source>Processo</source>
        <translation>Process</translation>
    </message>
    <message>
        <location filename="../src/login/TF_ImpressaoEtiquetasLogin.cpp" line="167"/>
        <source>Porta Impressora</source>
        <translation>Printer Port</translation>
    </message>
    <message>
        <location filename="../src/login/TF_ImpressaoEtiquetasLogin.cpp" line="168"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/login/TF_ImpressaoEtiquetasLogin.cpp" line="169"/>
        <source>Loga o usuário</source>
        <translation>Logs the user in</translation>
    </message>
    <message>
        <location filename="../src/login/TF_ImpressaoEtiquetasLogin.cpp" line="170"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <location filename="../src/login/TF_ImpressaoEtiquetasLogin.cpp" line="171"/>
        <source>Fecha a tela</source>
        <translation>Closes the screen</translation>
    </message>
    <message>
        <location filename="../src/login/TF_ImpressaoEtiquetasLogin.cpp" line="172"/>
        <source>&amp;Ok</source>
        <translation>&amp;Ok</translation>
    </message>
    <message>
        <location filename="../src/login/TF_ImpressaoEtiquetasLogin.cpp" line="173"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <location filename="../src/login/TF_ImpressaoEtiquetasLogin.cpp" line="348"/>
        <source>Senha e usuário não combinam !</source>
        <translation>Password and user do not match !</translation>
    </message>
    <message>
        <location filename="../src/login/TF_ImpressaoEtiquetasLogin.cpp" line="358"/>
        <source>O Usuário sem permissão para esta operação ! </source>
        <translation>User without permission for this operation ! </translation>
    </message>
    <message>
        <location filename="../src/login/TF_ImpressaoEtiquetasLogin.cpp" line="372"/>
        <source>Não é possível iniciar a pesagem! </source>
        <translation>Weighing cannot start! </translation>
    </message>
    <message>
        <location filename="../src/login/TF_ImpressaoEtiquetasLogin.cpp" line="373"/>
        <source>Não existe Ordem de Produção ativa  para a linha </source>
        <translation>There is no active Production Order  for line </translation>
    </message>
    <message>
        <location filename="../src/login/TF_ImpressaoEtiquetasLogin.cpp" line="392"/>
        <source>Nenhhum &quot;Local de Produção&quot; cadastrado para o usuário </source>
        <translation>No "Production Place" registered for the user </translation>
    </message>
    <message>
        <location filename="../src/login/TF_ImpressaoEtiquetasLogin.cpp" line="393"/>
        <source> Informe o Local de Produção nos Parâmetros para continuar !</source>
        <translation> Set the Production Place in the Parameters to continue !</translation>
    </message>
</context>
<context>
    <name>zelor::login::TF_LoginLiberacaoPesagemDesossa</name>
    <message>
        <location filename="../src/login/TF_VerificaSenha.cpp" line="100"/>
        <source>Login para Liberação</source>
        <translation>Login for Release</translation>
    </message>
    <message>
        <location filename="../src/login/TF_VerificaSenha.cpp" line="107"/>
        <source>Digite o nome e a Senha do Usuário</source>
        <translation>Type the User's name and Password</translation>
    </message>
    <message>
        <location filename="../src/login/TF_VerificaSenha.cpp" line="108"/>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <location filename="../src/login/TF_VerificaSenha.cpp" line="109"/>
        <source>Senha</source>
        <translation>Password</translation>
    </message>
</context>
<context>
    <name>zelor::login::TF_VerificaSenha</name>
    <message>
        <location filename="../src/login/TF_VerificaSenha.cpp" line="28"/>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <location filename="../src/login/TF_VerificaSenha.cpp" line="30"/>
        <source>Digite o nome do usuário e a senha</source>
        <translation>Type the user name and the password</translation>
    </message>
    <message>
        <location filename="../src/login/TF_VerificaSenha.cpp" line="38"/>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <location filename="../src/login/TF_VerificaSenha.cpp" line="39"/>
        <source>Senha</source>
        <translation>Password</translation>
    </message>
    <message>
        <location filename="../src/login/TF_VerificaSenha.cpp" line="86"/>
        <source>Senha e usuário não combinam !</source>
        <translation>Password and user do not match !</translation>
    </message>
</context>
<context>
    <name>zelor::module::Modulo</name>
    <message>
        <location filename="../src/module/Modulo.cpp" line="131"/>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>The server&apos;s date/time is very different from the local computer&apos;s.</translation>
    </message>
</context>
<context>
    <name>zelor::module::TF_Erro</name>
    <message>
        <location filename="../src/module/TF_Erro.cpp" line="91"/>
        <source>Mensagem</source>
        <translation>Message</translation>
    </message>
    <message>
        <location filename="../src/module/TF_Erro.cpp" line="92"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/module/TF_Erro.cpp" line="93"/>
        <source>Copiar informações técnicas</source>
        <translation>Copy technical information</translation>
    </message>
    <message>
        <location filename="../src/module/TF_Erro.cpp" line="94"/>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>zelor::module::TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <location filename="../src/module/TF_ProcessarContabilizacaoInconsistencia.cpp" line="29"/>
        <source>Inconsistências Contábeis</source>
        <translation>Accounting Inconsistencies</translation>
    </message>
    <message>
        <location filename="../src/module/TF_ProcessarContabilizacaoInconsistencia.cpp" line="31"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <location filename="../src/module/TF_ProcessarContabilizacaoInconsistencia.cpp" line="38"/>
        <source>Nenhuma impressora instalada. A relação foi gravada em %1</source>
        <translation>No printer installed. The list was saved to %1</translation>
    </message>
    <message>
        <location filename="../src/module/TF_ProcessarContabilizacaoInconsistencia.cpp" line="45"/>
        <location filename="../src/module/TF_ProcessarContabilizacaoInconsistencia.cpp" line="87"/>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <location filename="../src/module/TF_ProcessarContabilizacaoInconsistencia.cpp" line="45"/>
        <location filename="../src/module/TF_ProcessarContabilizacaoInconsistencia.cpp" line="87"/>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../src/module/TF_ProcessarContabilizacaoInconsistencia.cpp" line="45"/>
        <location filename="../src/module/TF_ProcessarContabilizacaoInconsistencia.cpp" line="87"/>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <location filename="../src/module/TF_ProcessarContabilizacaoInconsistencia.cpp" line="45"/>
        <location filename="../src/module/TF_ProcessarContabilizacaoInconsistencia.cpp" line="87"/>
        <source>Espécie</source>
        <translation>Kind</translation>
    </message>
    <message>
        <location filename="../src/module/TF_ProcessarContabilizacaoInconsistencia.cpp" line="45"/>
        <location filename="../src/module/TF_ProcessarContabilizacaoInconsistencia.cpp" line="87"/>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <location filename="../src/module/TF_ProcessarContabilizacaoInconsistencia.cpp" line="45"/>
        <location filename="../src/module/TF_ProcessarContabilizacaoInconsistencia.cpp" line="87"/>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <location filename="../src/module/TF_ProcessarContabilizacaoInconsistencia.cpp" line="83"/>
        <source>Relação Inconsistências Contabilização</source>
        <translation>Accounting Posting Inconsistencies</translation>
    </message>
    <message>
        <location filename="../src/module/TF_ProcessarContabilizacaoInconsistencia.cpp" line="84"/>
        <source>Empresa:</source>
        <translation>Company:</translation>
    </message>
    <message>
        <location filename="../src/module/TF_ProcessarContabilizacaoInconsistencia.cpp" line="85"/>
        <source>Período:</source>
        <translation>Period:</translation>
    </message>
    <message>
        <location filename="../src/module/TF_ProcessarContabilizacaoInconsistencia.cpp" line="114"/>
        <source>Não foi possível iniciar a impressão.</source>
        <translation>Printing could not be started.</translation>
    </message>
    <message>
        <location filename="../src/module/TF_ProcessarContabilizacaoInconsistencia.cpp" line="120"/>
        <source>Emissão:</source>
        <translation>Issued:</translation>
    </message>
    <message>
        <location filename="../src/module/TF_ProcessarContabilizacaoInconsistencia.cpp" line="134"/>
        <source>Pag.:</source>
        <translation>Page:</translation>
    </message>
</context>
<context>
    <name>zelor::production::TF_ImpressaoEtiquetas</name>
    <message>
        <source>Estável</source>
        <translation>Stable</translation>
    </message>
    <message>
        <source>Em movimento</source>
        <translation>Moving</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Zero</translation>
    </message>
    <message>
        <source>Retire a caixa: a balança precisa voltar a zero antes da próxima pesagem.</source>
        <translation>Remove the box: the scale must return to zero before the next weighing.</translation>
    </message>
    <message>
        <source>Nesta estação</source>
        <translation>At this station</translation>
    </message>
    <message>
        <source>Caixas</source>
        <translation>Boxes</translation>
    </message>
    <message>
        <source>Ordem</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Turno</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>&lt;F9&gt;&amp;Lote</source>
        <translation>&lt;F9&gt;&amp;Lot</translation>
    </message>
    <message>
        <source>Informe o Lote</source>
        <translation>Enter the Lot</translation>
    </message>
    <message>
        <source>Alterar Definitivo</source>
        <translation>Change Permanently</translation>
    </message>
    <message>
        <location filename="../src/production/TF_ImpressaoEtiquetas.cpp" line="16"/>
        <source>Saída da Produção</source>
        <translation>Production Output</translation>
    </message>
    <message>
        <source>Aguardando pesagem...</source>
        <translation>Waiting for weighing...</translation>
    </message>
    <message>
        <source>Caixas: </source>
        <translation>Boxes: </translation>
    </message>
    <message>
        <source>Desossa</source>
        <translation>Deboning</translation>
    </message>
    <message>
        <source>Embutidos</source>
        <translation>Sausages</translation>
    </message>
    <message>
        <source>Miúdos</source>
        <translation>Offal</translation>
    </message>
    <message>
        <source>Industrializados</source>
        <translation>Processed</translation>
    </message>
    <message>
        <source>Tendal</source>
        <translation>Hanging carcass</translation>
    </message>
    <message>
        <source>Saldo &amp;Produção</source>
        <translation>&amp;Production Balance</translation>
    </message>
    <message>
        <source>Etq. Pallet</source>
        <translation>Pallet Lbl.</translation>
    </message>
    <message>
        <source>Segunda via etiqueta pallet</source>
        <translation>Pallet label second copy</translation>
    </message>
    <message>
        <source>&amp;Carregar GRF</source>
        <translation>&amp;Load GRF</translation>
    </message>
    <message>
        <source>Carregar GRF</source>
        <translation>Load GRF</translation>
    </message>
    <message>
        <source>&lt;F9&gt; &amp;Ler Pré-Etiqueta</source>
        <translation>&lt;F9&gt; &amp;Read Pre-Label</translation>
    </message>
    <message>
        <source>Ler Pré-Etiqueta</source>
        <translation>Read Pre-Label</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Minha Estação</source>
        <translation>My Station</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Código Produto</source>
        <translation>Product Code</translation>
    </message>
    <message>
        <source>Mais Produzido</source>
        <translation>Most Produced</translation>
    </message>
    <message>
        <source>Caixa</source>
        <translation>Box</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Hora</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Lote Abate</source>
        <translation>Slaughter Lot</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Programado</source>
        <translation>Planned</translation>
    </message>
    <message>
        <source>Produzido</source>
        <translation>Produced</translation>
    </message>
    <message>
        <source>Saldo</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Pallet</source>
        <translation>Pallet</translation>
    </message>
    <message>
        <source>&lt;F4&gt;Encerrar</source>
        <translation>&lt;F4&gt;Close</translation>
    </message>
    <message>
        <source>&lt;F6&gt; Reabrir 9999999</source>
        <translation>&lt;F6&gt; Reopen 9999999</translation>
    </message>
    <message>
        <source>Linha</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Processo</source>
        <translation>Process</translation>
    </message>
    <message>
        <source>Ordem Produção</source>
        <translation>Production Order</translation>
    </message>
    <message>
        <source>Balança</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>Etiqueta O.P(F7)</source>
        <translation>P.O. Label(F7)</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lot</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origin</translation>
    </message>
    <message>
        <source>Rastreabilidade Peças</source>
        <translation>Piece Traceability</translation>
    </message>
    <message>
        <source>Produzidas</source>
        <translation>Produced</translation>
    </message>
    <message>
        <source>Restante</source>
        <translation>Remaining</translation>
    </message>
    <message>
        <source>Peças Totais</source>
        <translation>Total Pieces</translation>
    </message>
    <message>
        <source>Peças (F3)</source>
        <translation>Pieces (F3)</translation>
    </message>
    <message>
        <source>Pesquisa Produto</source>
        <translation>Search Product</translation>
    </message>
    <message>
        <source>&amp;Data Impressão</source>
        <translation>Print &amp;Date</translation>
    </message>
    <message>
        <source>&amp;Fixar</source>
        <translation>&amp;Keep</translation>
    </message>
    <message>
        <source>Taras</source>
        <translation>Tares</translation>
    </message>
    <message>
        <source>Embalagem</source>
        <translation>Packaging</translation>
    </message>
    <message>
        <source>Plástico</source>
        <translation>Plastic</translation>
    </message>
    <message>
        <source>Recipiente</source>
        <translation>Container</translation>
    </message>
    <message>
        <source>Vara</source>
        <translation>Rod</translation>
    </message>
    <message>
        <source>Individual</source>
        <translation>Individual</translation>
    </message>
    <message>
        <source>Coletiva</source>
        <translation>Collective</translation>
    </message>
    <message>
        <source>Carretilha</source>
        <translation>Trolley</translation>
    </message>
    <message>
        <source>Gancheira</source>
        <translation>Hook rack</translation>
    </message>
    <message>
        <source>Lote Abate (F3)</source>
        <translation>Slaughter Lot (F3)</translation>
    </message>
    <message>
        <source>Número Lote</source>
        <translation>Lot Number</translation>
    </message>
    <message>
        <source>Qtd de peças</source>
        <translation>Pieces</translation>
    </message>
    <message>
        <source>Confirma (F5)</source>
        <translation>Confirm (F5)</translation>
    </message>
    <message>
        <source>Peso Bruto</source>
        <translation>Gross Weight</translation>
    </message>
    <message>
        <source>Tara</source>
        <translation>Tare</translation>
    </message>
    <message>
        <source>Peso Líquido</source>
        <translation>Net Weight</translation>
    </message>
    <message>
        <source>Peso Padrão</source>
        <translation>Standard Weight</translation>
    </message>
    <message>
        <source>&amp;Peso Padrão Variável</source>
        <translation>&amp;Variable Standard Weight</translation>
    </message>
    <message>
        <source>&amp;Pesagem Automática</source>
        <translation>&amp;Automatic Weighing</translation>
    </message>
    <message>
        <source>Registra a pesagem automaticamente assim que a balança é estabilizada</source>
        <translation>Records the weighing automatically as soon as the scale is stable</translation>
    </message>
    <message>
        <source>&amp;Múltiplas Etiquetas</source>
        <translation>&amp;Multiple Labels</translation>
    </message>
    <message>
        <source>Confirma Impressão da Etiqueta</source>
        <translation>Confirm Label Printing</translation>
    </message>
    <message>
        <source>Liga</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Pesagem</source>
        <translation>Weighing</translation>
    </message>
    <message>
        <source>Realizada</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>F1-Embutidos</source>
        <translation>F1-Sausages</translation>
    </message>
    <message>
        <source>&lt;F1&gt; Pr&amp;odução</source>
        <translation>&lt;F1&gt; Pr&amp;oduction</translation>
    </message>
    <message>
        <source>Iniciar a Produção</source>
        <translation>Start Production</translation>
    </message>
    <message>
        <source>&lt;F2&gt; Produto</source>
        <translation>&lt;F2&gt; Product</translation>
    </message>
    <message>
        <source>&lt;F8&gt; Última Etq</source>
        <translation>&lt;F8&gt; Last Lbl</translation>
    </message>
    <message>
        <source>Última Etiqueta</source>
        <translation>Last Label</translation>
    </message>
    <message>
        <source>&lt;F10&gt;2ª &amp;Via</source>
        <translation>&lt;F10&gt;2nd &amp;Copy</translation>
    </message>
    <message>
        <source>Imprime a Segunda Via da Etiqueta</source>
        <translation>Prints the Label's Second Copy</translation>
    </message>
    <message>
        <source>&lt;F11&gt;&amp;Estorno</source>
        <translation>&lt;F11&gt;&amp;Reversal</translation>
    </message>
    <message>
        <source>Estornar Etiqueta</source>
        <translation>Reverse Label</translation>
    </message>
    <message>
        <source>&lt;Alt+F11&gt;&amp;Est. Última</source>
        <translation>&lt;Alt+F11&gt;&amp;Rev. Last</translation>
    </message>
    <message>
        <source>Estornar Última Etiqueta</source>
        <translation>Reverse Last Label</translation>
    </message>
    <message>
        <source>&lt;Alt+F6&gt;Tara</source>
        <translation>&lt;Alt+F6&gt;Tare</translation>
    </message>
    <message>
        <source>Alterar Tara Recipiente</source>
        <translation>Change Container Tare</translation>
    </message>
    <message>
        <source>&lt;F9&gt;&amp;Voltar Lote</source>
        <translation>&lt;F9&gt;&amp;Back to Lot</translation>
    </message>
    <message>
        <source>&lt;Alt+F9&gt;&amp;Lote</source>
        <translation>&lt;Alt+F9&gt;&amp;Lot</translation>
    </message>
    <message>
        <source>Alterar o Lote</source>
        <translation>Change the Lot</translation>
    </message>
    <message>
        <source>&lt;F12&gt; Parar</source>
        <translation>&lt;F12&gt; Stop</translation>
    </message>
    <message>
        <source>Parar Produção</source>
        <translation>Stop Production</translation>
    </message>
    <message>
        <source>Caixa estornada</source>
        <translation>Reversed box</translation>
    </message>
</context>
<context>
    <name>zelor::ui::QtOperatorPrompts</name>
    <message>
        <location filename="../src/ui/QtOperatorPrompts.cpp" line="59"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/ui/QtOperatorPrompts.cpp" line="61"/>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../src/ui/QtOperatorPrompts.cpp" line="77"/>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <location filename="../src/ui/QtOperatorPrompts.cpp" line="78"/>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>zelor::ui::TF_MensagemPadrao</name>
    <message>
        <location filename="../src/ui/TF_MensagemPadrao.cpp" line="18"/>
        <source>Mensagem</source>
        <translation>Message</translation>
    </message>
    <message>
        <location filename="../src/ui/TF_MensagemPadrao.cpp" line="37"/>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <location filename="../src/ui/TF_MensagemPadrao.cpp" line="40"/>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <location filename="../src/ui/TF_MensagemPadrao.cpp" line="42"/>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>zelor::ui::TF_Single_Form5</name>
    <message>
        <location filename="../src/ui/TF_Single_Form5.cpp" line="74"/>
        <location filename="../src/ui/TF_Single_Form5.cpp" line="79"/>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location filename="../src/ui/TF_Single_Form5.cpp" line="74"/>
        <source>Fechar a tela</source>
        <translation>Close the screen</translation>
    </message>
</context>
<context>
    <name>zelor::ui::TFilter5</name>
    <message>
        <location filename="../src/ui/TFilter5.cpp" line="21"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/ui/TFilter5.cpp" line="23"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>zelor::mensagens</name>
    <message>
        <source>Aguarde: etiquetas ainda em impressão. A tela fecha quando a última terminar.</source>
        <translation>Please wait: labels are still printing. The screen closes when the last one is done.</translation>
    </message>
    <message>
        <source>Banco de dados: conectado</source>
        <translation>Database: connected</translation>
    </message>
    <message>
        <source>Banco de dados: conexão perdida, reconectando...</source>
        <translation>Database: connection lost, reconnecting...</translation>
    </message>
    <message>
        <source>Impressora: pronta</source>
        <translation>Printer: ready</translation>
    </message>
    <message>
        <source>Impressora com falha: %1</source>
        <translation>Printer fault: %1</translation>
    </message>
    <message>
        <source>Impressora: etiqueta enviada; a impressora não informa seu estado</source>
        <translation>Printer: label sent; the printer does not report its state</translation>
    </message>
    <message>
        <source>Impressora: etiqueta não confirmada (%1)</source>
        <translation>Printer: label not confirmed (%1)</translation>
    </message>
    <message>
        <source>Impressora: a etiqueta da caixa %1 foi enviada sem verificação (a impressora não responde ao pedido de estado)</source>
        <translation>Printer: the label of box %1 was sent unverified (the printer does not answer the status query)</translation>
    </message>
    <message>
        <source>O arquivo %1 não tem conteúdo no banco de dados</source>
        <translation>The file %1 has no content in the database</translation>
    </message>
    <message>
        <source>ENVIADO: Arquivo %1 enviado à impressora, mas o registro do envio falhou: %2</source>
        <translation>SENT: File %1 sent to the printer, but recording the sending failed: %2</translation>
    </message>
    <message>
        <source>Enviado; registro do envio não gravado</source>
        <translation>Sent; sending not recorded</translation>
    </message>
    <message>
        <source>Aguarde: o arquivo %1 ainda está sendo enviado. A tela fecha quando o envio terminar.</source>
        <translation>Please wait: file %1 is still being sent. The screen closes when the sending ends.</translation>
    </message>
    <message>
        <source>Informe o operador e a senha do banco de dados:</source>
        <translation>Enter the operator and the database password:</translation>
    </message>
    <message>
        <source>Operador:</source>
        <translation>Operator:</translation>
    </message>
    <message>
        <source>Senha:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Usuário ou senha não conferem (usuário &quot;%1&quot;) pela terceira vez; chame o TI.</source>
        <translation>User or password do not match (user &quot;%1&quot;) for the third time; call IT.</translation>
    </message>
    <message>
        <source>Configurar</source>
        <translation>Configure</translation>
    </message>
    <message>
        <source>Nenhuma</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Par</source>
        <translation>Even</translation>
    </message>
    <message>
        <source>Ímpar</source>
        <translation>Odd</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>Mark</translation>
    </message>
    <message>
        <source>Espaço</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Nenhum</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Porta Impressão</source>
        <translation>Printer Port</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Confirma a Porta de Impressão</source>
        <translation>Confirm the Printer Port</translation>
    </message>
    <message>
        <source>Porta</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Velocidade</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Bits de dados</source>
        <translation>Data bits</translation>
    </message>
    <message>
        <source>Paridade</source>
        <translation>Parity</translation>
    </message>
    <message>
        <source>Bits de parada</source>
        <translation>Stop bits</translation>
    </message>
    <message>
        <source>Controle de fluxo</source>
        <translation>Flow control</translation>
    </message>
    <message>
        <source>&lt;F4&gt; &amp;Cancel</source>
        <translation>&lt;F4&gt; &amp;Cancel</translation>
    </message>
    <message>
        <source>&lt;F5&gt; &amp;OK</source>
        <translation>&lt;F5&gt; &amp;OK</translation>
    </message>
    <message>
        <source>&lt;F8&gt; Configurar</source>
        <translation>&lt;F8&gt; Configure</translation>
    </message>
    <message>
        <source>A Etiqueta %1 deverá ser estornada pela origem %2!</source>
        <translation>Label %1 must be reversed by origin %2!</translation>
    </message>
    <message>
        <source>A Etiqueta %1 deverá ser estornada pelo Miúdos!</source>
        <translation>Label %1 must be reversed by Offal!</translation>
    </message>
    <message>
        <source>A Etiqueta %1 deverá ser estornada pela Desossa!</source>
        <translation>Label %1 must be reversed by Deboning!</translation>
    </message>
    <message>
        <source>A Etiqueta %1 deverá ser estornada pelo Embutidos!</source>
        <translation>Label %1 must be reversed by Sausages!</translation>
    </message>
    <message>
        <source>A Etiqueta %1 deverá ser estornada pelo Industrializados!</source>
        <translation>Label %1 must be reversed by Processed Products!</translation>
    </message>
    <message>
        <source>A Etiqueta %1 deverá ser estornada pelo Tendal!</source>
        <translation>Label %1 must be reversed by Hanging Carcass!</translation>
    </message>
    <message>
        <source>A Etiqueta %1 já foi Expedida!</source>
        <translation>Label %1 has already been Shipped!</translation>
    </message>
    <message>
        <source>A Etiqueta %1 já passou pelo Estorno!</source>
        <translation>Label %1 has already been Reversed!</translation>
    </message>
    <message>
        <source>A Ordem de Produção %1 já foi encerrada.</source>
        <translation>Production Order %1 has already been closed.</translation>
    </message>
    <message>
        <source>A quantidade permitida de 2° Via para etiqueta &quot;%1&quot; foi atingida. Limite: %2</source>
        <translation>The allowed number of second copies for label &quot;%1&quot; has been reached. Limit: %2</translation>
    </message>
    <message>
        <source>ATENÇÃO: Não foi encontrada a última etiqueta para esta Estação de Trabalho ou esta O.P! </source>
        <translation>WARNING: The last label for this Workstation or this P.O. was not found! </translation>
    </message>
    <message>
        <source>ATENÇÃO: Não foi possível estornar a útlima etiqueta produzida.
A mesma ultrapassou o limite de %1 segundos parametrizados. Data Produção Etiqueta: %2!</source>
        <translation>WARNING: The last label produced could not be reversed.
It exceeded the configured limit of %1 seconds. Label Production Date: %2!</translation>
    </message>
    <message>
        <source>ATENÇÃO: É necessário configurar a permissão de Estorno Produção para o usuário: em Parâmetros Módulo Produção -&gt; Aba Permissões -&gt; Aba Estorno Produção.</source>
        <translation>WARNING: The Production Reversal permission must be configured for the user: in Production Module Parameters -&gt; Permissions Tab -&gt; Production Reversal Tab.</translation>
    </message>
    <message>
        <source>ATENÇÃO: É necessário configurar nos parâmetros da produção o motivo do estorno!</source>
        <translation>WARNING: The reversal reason must be configured in the production parameters!</translation>
    </message>
    <message>
        <source>Atenção! Essa etiqueta pertence ao Pallet %1 já finalizado, caso confirme a operação uma nova Etiqueta de Pallet será impressa!</source>
        <translation>Warning! This label belongs to Pallet %1, already finished; if you confirm, a new Pallet Label will be printed!</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Data de Produção</source>
        <translation>Production Date</translation>
    </message>
    <message>
        <source>Deseja estornar a última pesagem?</source>
        <translation>Reverse the last weighing?</translation>
    </message>
    <message>
        <source>Detalhes da Etiqueta</source>
        <translation>Label Details</translation>
    </message>
    <message>
        <source>Estorno de Etiqueta realizado com sucesso!</source>
        <translation>Label reversed successfully!</translation>
    </message>
    <message>
        <source>Estorno de Etiqueta</source>
        <translation>Label Reversal</translation>
    </message>
    <message>
        <source>Estorno encaminhado para aprovação!</source>
        <translation>Reversal sent for approval!</translation>
    </message>
    <message>
        <source>Etiqueta Inexistente!</source>
        <translation>Label not found!</translation>
    </message>
    <message>
        <source>Etiqueta &quot;%1&quot; não localizada !</source>
        <translation>Label &quot;%1&quot; not found!</translation>
    </message>
    <message>
        <source>Etiqueta está Cancelada!</source>
        <translation>Label is Cancelled!</translation>
    </message>
    <message>
        <source>Etiqueta</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Forma de Entrada</source>
        <translation>Input Mode</translation>
    </message>
    <message>
        <source>ID Pré-Etiqueta</source>
        <translation>Pre-Label ID</translation>
    </message>
    <message>
        <source>Informe o Número da Etiqueta....</source>
        <translation>Enter the Label Number....</translation>
    </message>
    <message>
        <source>Layout (%1) encontra-se Inativo! Alterar o layout do Produto Origem para prosseguir com a copia!</source>
        <translation>Layout (%1) is Inactive! Change the Source Product's layout to proceed with the copy!</translation>
    </message>
    <message>
        <source>Layout (%1) encontra-se Inativo! Alterar o layout do Produto Origem para prosseguir com a cópia! [%2]</source>
        <translation>Layout (%1) is Inactive! Change the Source Product's layout to proceed with the copy! [%2]</translation>
    </message>
    <message>
        <source>Leitor</source>
        <translation>Scanner</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lot</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Motivo Estorno</source>
        <translation>Reversal Reason</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>Número de Etiqueta inexistente !</source>
        <translation>Label number not found!</translation>
    </message>
    <message>
        <source>Número de Etiqueta inexistente ou já expedida!
Caso a etiqueta for expedida, utilize a reimpressão.</source>
        <translation>Label number not found or already shipped!
If the label was shipped, use the reprint.</translation>
    </message>
    <message>
        <source>Número de Etiqueta inexistente! [%1]</source>
        <translation>Label number not found! [%1]</translation>
    </message>
    <message>
        <source>Número de Etiqueta inexistente!</source>
        <translation>Label number not found!</translation>
    </message>
    <message>
        <source>Número de Série</source>
        <translation>Serial Number</translation>
    </message>
    <message>
        <source>O Motivo de Estorno informado(%1) não foi encontrado!</source>
        <translation>The Reversal Reason entered(%1) was not found!</translation>
    </message>
    <message>
        <source>Operação não permitida! Tipo Etiqueta não informado no cadastro de Materiais, na Aba Geral!</source>
        <translation>Operation not allowed! Label Type not set in the Materials register, General Tab!</translation>
    </message>
    <message>
        <source>Operação não permitida! Última etiqueta gerada através da Pré-Etiqueta. Utilize o botão &quot;Estorno&quot; !</source>
        <translation>Operation not allowed! Last label generated from a Pre-Label. Use the &quot;Reversal&quot; button!</translation>
    </message>
    <message>
        <source>Peso Bruto</source>
        <translation>Gross Weight</translation>
    </message>
    <message>
        <source>Peso Líquido</source>
        <translation>Net Weight</translation>
    </message>
    <message>
        <source>Produto inválido ou com caixas já expedidas!
Caso as caixas forem expedidas, utilize a reimpressão.</source>
        <translation>Invalid product or boxes already shipped!
If the boxes were shipped, use the reprint.</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>&amp;Confirmar</source>
        <translation>&amp;Confirm</translation>
    </message>
    <message>
        <source>A leitura da Pré-Etiqueta não foi realizada.</source>
        <translation>The pre-label has not been read.</translation>
    </message>
    <message>
        <source>A leitura da etiqueta de quantidade de peças não foi realizada.</source>
        <translation>The piece-count label has not been read.</translation>
    </message>
    <message>
        <source>A quantidade de peças não pode ser zero.</source>
        <translation>The number of pieces cannot be zero.</translation>
    </message>
    <message>
        <source>Atenção! Pesagem não esta ativa! </source>
        <translation>Attention! Weighing is not active! </translation>
    </message>
    <message>
        <source>Cancela&amp;r</source>
        <translation>Cance&amp;l</translation>
    </message>
    <message>
        <source>Código de Barras Inválido, deverá possuir 22 posições!</source>
        <translation>Invalid barcode, it must have 22 positions!</translation>
    </message>
    <message>
        <source>ERROR_0004: Código não gerado no encaixotamento (Caixa não existe)</source>
        <translation>ERROR_0004: Code not generated at boxing (Box does not exist)</translation>
    </message>
    <message>
        <source>ERROR_0005: Código com etiqueta de caixa gerada (Caixa já utilizada)</source>
        <translation>ERROR_0005: Code with a box label already generated (Box already used)</translation>
    </message>
    <message>
        <source>Etiqueta Interna não encontrada!</source>
        <translation>Internal label not found!</translation>
    </message>
    <message>
        <source>Etiqueta Lida não pertence a ordem de Produção Selecionada !</source>
        <translation>The label read does not belong to the selected production order !</translation>
    </message>
    <message>
        <source>Etiqueta interna já foi lida já na montagem da caixa ( %1)!</source>
        <translation>The internal label was already read when box ( %1) was assembled!</translation>
    </message>
    <message>
        <source>Etiqueta já Lida!</source>
        <translation>Label already read!</translation>
    </message>
    <message>
        <source>Leitura de Pré-Etiqueta</source>
        <translation>Pre-Label Reading</translation>
    </message>
    <message>
        <source>Operação não permitida! Essa etiqueta ainda não foi apontada no Controle de Coleta de Amostra!</source>
        <translation>Operation not allowed! This label has not yet been recorded in the Sample Collection Control!</translation>
    </message>
    <message>
        <source>Operação não permitida! Pré Etiqueta pertente a OP </source>
        <translation>Operation not allowed! The pre-label belongs to production order </translation>
    </message>
    <message>
        <source>Produto não localizado. Verifique o código GTIN-13 informado.</source>
        <translation>Product not found. Check the GTIN-13 code entered.</translation>
    </message>
    <message>
        <source>Pré-Etiqueta</source>
        <translation>Pre-Label</translation>
    </message>
    <message>
        <source>Pré-etiqueta não possui produção relacionada!</source>
        <translation>Pre-label has no related production!</translation>
    </message>
    <message>
        <source>Pré-etiqueta não possui produção relacionada.!</source>
        <translation>Pre-label has no related production.!</translation>
    </message>
    <message>
        <source>A porta de impressão não foi selecionada!</source>
        <translation>The printer port was not selected!</translation>
    </message>
    <message>
        <source>Não foi possível ler o arquivo %1.</source>
        <translation>The file %1 could not be read.</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo %1.</source>
        <translation>The file %1 could not be written.</translation>
    </message>
    <message>
        <source>Selecionar Arquivos</source>
        <translation>Select Files</translation>
    </message>
    <message>
        <source>&amp;Enviar</source>
        <translation>&amp;Send</translation>
    </message>
    <message>
        <source>Envia .GRF para a Impressora</source>
        <translation>Sends .GRF to the Printer</translation>
    </message>
    <message>
        <source>Arquivo GRF</source>
        <translation>GRF File</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Pacote</source>
        <translation>Package</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>É Necessário selecionar ao menos um arquivo!</source>
        <translation>At least one file must be selected!</translation>
    </message>
    <message>
        <source>Falhou</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>Porta inválida! (%1)</source>
        <translation>Invalid port! (%1)</translation>
    </message>
    <message>
        <source>FALHA: %1. Arquivo %2</source>
        <translation>FAILURE: %1. File %2</translation>
    </message>
    <message>
        <source>SUCESSO: Arquivo %1 OK!</source>
        <translation>SUCCESS: File %1 OK!</translation>
    </message>
    <message>
        <source>Enviado com sucesso!</source>
        <translation>Sent successfully!</translation>
    </message>
    <message>
        <source>FALHA: Acesso Negado. Arquivo %1</source>
        <translation>FAILURE: Access Denied. File %1</translation>
    </message>
    <message>
        <source>Procedimento de Envio concluído com falhas, verifique e tente novamente!</source>
        <translation>Sending finished with failures, check and try again!</translation>
    </message>
    <message>
        <source>Procedimento de Envio concluído!</source>
        <translation>Sending finished!</translation>
    </message>
    <message>
        <source>Selecionar Pacotes GRF</source>
        <translation>Select GRF Packages</translation>
    </message>
    <message>
        <source>&amp;Arquivos</source>
        <translation>&amp;Files</translation>
    </message>
    <message>
        <source>&amp;Porta</source>
        <translation>&amp;Port</translation>
    </message>
    <message>
        <source>Porta Impressora</source>
        <translation>Printer Port</translation>
    </message>
    <message>
        <source>Código Pacote</source>
        <translation>Package Code</translation>
    </message>
    <message>
        <source>Descrição Pacote</source>
        <translation>Package Description</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Clear All</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invert Selection</translation>
    </message>
    <message>
        <source>Pacotes</source>
        <translation>Packages</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Layouts Utilizados</source>
        <translation>Layouts Used</translation>
    </message>
    <message>
        <source>É Necessário selecionar ao menos um pacote com arquivo!</source>
        <translation>At least one package with a file must be selected!</translation>
    </message>
    <message>
        <source>Saldo Produção</source>
        <translation>Production Balance</translation>
    </message>
    <message>
        <source>Ordem de Produção</source>
        <translation>Production Order</translation>
    </message>
    <message>
        <source>Contrato</source>
        <translation>Contract</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Quantidade Estimada</source>
        <translation>Estimated Quantity</translation>
    </message>
    <message>
        <source>Produzida</source>
        <translation>Produced</translation>
    </message>
    <message>
        <source>Falta Produzir</source>
        <translation>Still to Produce</translation>
    </message>
    <message>
        <source>&amp;Logoff</source>
        <translation>&amp;Log off</translation>
    </message>
    <message>
        <source>Logoff na aplicação</source>
        <translation>Log off the application</translation>
    </message>
    <message>
        <source>Controle Parada Produção</source>
        <translation>Production Stop Control</translation>
    </message>
    <message>
        <source>&amp;Voltar</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <source>Estação de Trabalho Parada</source>
        <translation>Workstation Stopped</translation>
    </message>
    <message>
        <source>Parado desde</source>
        <translation>Stopped since</translation>
    </message>
    <message>
        <source>Linha de Produção</source>
        <translation>Production Line</translation>
    </message>
    <message>
        <source>Estação de Trabalho</source>
        <translation>Workstation</translation>
    </message>
    <message>
        <source>Operador</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>ATENÇÃO! Não existe Ordem de Produção Ativa.</source>
        <translation>ATTENTION! There is no active Production Order.</translation>
    </message>
    <message>
        <source>Erro na inserção da Parada!</source>
        <translation>Error inserting the Stop!</translation>
    </message>
    <message>
        <source>ATENÇÃO! É obrigatório informar o motivo da parada!</source>
        <translation>ATTENTION! The reason for the stop is required!</translation>
    </message>
    <message>
        <source>Erro ao gravar o motivo da parada!</source>
        <translation>Error saving the reason for the stop!</translation>
    </message>
    <message>
        <source>Confirma o Logoff da Aplicação?</source>
        <translation>Confirm logging off the Application?</translation>
    </message>
    <message>
        <source>Etiquetas : 1 de %1</source>
        <translation>Labels : 1 of %1</translation>
    </message>
    <message>
        <source>A quantidade máxima de etiquetas múltiplas não pode exceder o valor de %1!</source>
        <translation>The maximum number of multiple labels cannot exceed %1!</translation>
    </message>
    <message>
        <source>Etiquetas Impressas: %1 de %2</source>
        <translation>Labels Printed: %1 of %2</translation>
    </message>
    <message>
        <source>Informe a Quantidade de Etiquetas.....</source>
        <translation>Enter the Number of Labels.....</translation>
    </message>
    <message>
        <source>&amp;Imprimir</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Sair do programa</source>
        <translation>Exit the program</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Segunda Via</source>
        <translation>Second Copy</translation>
    </message>
    <message>
        <source>Tara</source>
        <translation>Tare</translation>
    </message>
    <message>
        <source>Usuário sem permissão para Reimprimir Etiquetas! Verificar permissões no cadastro de Funcionários, aba &quot;Produção&quot;!</source>
        <translation>User not allowed to Reprint Labels! Check the permissions in the Employee register, &quot;Production&quot; tab!</translation>
    </message>
    <message>
        <source>Usuário sem permissão para emitir segunda via de etiqueta! Verifique as permissões no cadastro de funcionário!</source>
        <translation>User not allowed to print a second copy of a label! Check the permissions in the employee register!</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <source>
Última ocorrência: %1</source>
        <translation>
Last occurrence: %1</translation>
    </message>
    <message>
        <source>É necessário informar o motivo do Estorno!</source>
        <translation>The Reversal reason is required!</translation>
    </message>
    <message>
        <source>É necessário informar o motivo!</source>
        <translation>The reason is required!</translation>
    </message>
    <message>
        <source>A quantidade máxima de etiquetas múltiplas não pode exceder o valor de %1!
Este parâmetro está definido na guia Etiquetas.</source>
        <translation>The maximum number of multiple labels cannot exceed %1!
This parameter is set on the Labels tab.</translation>
    </message>
    <message>
        <source>Processo em andamento !!!

Aguarde o encerramento</source>
        <translation>Process in progress !!!

Wait for it to finish</translation>
    </message>
    <message>
        <source>Informe a quantidade de Etiquetas!</source>
        <translation>Enter the number of Labels!</translation>
    </message>
    <message>
        <source>Processando Impressão de Etiquetas...</source>
        <translation>Processing Label Printing...</translation>
    </message>
    <message>
        <source>Processo Cancelado</source>
        <translation>Process Cancelled</translation>
    </message>
    <message>
        <source>O usuário &quot;%1&quot; não possui permissão para alterar o lote!</source>
        <translation>User &quot;%1&quot; is not allowed to change the lot!</translation>
    </message>
    <message>
        <source>Lote inexistente ou não permitido para o usuário! Verifique se está cadastrado nos lotes de produção ou se o usuário possui permissão para o mesmo!</source>
        <translation>Lot does not exist or is not allowed for the user! Check that it is registered among the production lots and that the user is allowed to use it!</translation>
    </message>
    <message>
        <source>O Lote não pode ser definitivo porque ainda não foi localizada a Ordem de Produção!</source>
        <translation>The lot cannot be made definitive because the production order has not been found yet!</translation>
    </message>
    <message>
        <source>Lote inválido ou não permitido para o usuário!</source>
        <translation>Invalid lot or lot not allowed for the user!</translation>
    </message>
    <message>
        <source>Lote de Abate %1 não informado na Matéria-Prima da OP!</source>
        <translation>Slaughter lot %1 is not in the order's raw material!</translation>
    </message>
    <message>
        <source>É necessário Informar a Quantidade de Peças!</source>
        <translation>The number of pieces must be entered!</translation>
    </message>
    <message>
        <source>É necessário Informar Lote Abate e a Quantidade de Peças!</source>
        <translation>The slaughter lot and the number of pieces must be entered!</translation>
    </message>
    <message>
        <source>&lt;F6&gt; Reabrir %1</source>
        <translation>&lt;F6&gt; Reopen %1</translation>
    </message>
    <message>
        <source>O Layout (%1) encontra-se inativo! Por favor, verifique! </source>
        <translation>Layout (%1) is inactive! Please check! </translation>
    </message>
    <message>
        <source>Atenção! Não é possível encerrar um pallet que ainda não começou a ser produzido!</source>
        <translation>Attention! A pallet whose production has not started cannot be closed!</translation>
    </message>
    <message>
        <source>Deseja encerrar o Pallet: %1 e emitir a etiqueta do mesmo?</source>
        <translation>Close Pallet %1 and print its label?</translation>
    </message>
    <message>
        <source>Deseja reabrir o Pallet: %1 ?</source>
        <translation>Reopen Pallet %1 ?</translation>
    </message>
    <message>
        <source>O Pallet %1 já recebeu caixas e não pode ser descartado!</source>
        <translation>Pallet %1 already holds boxes and cannot be discarded!</translation>
    </message>
    <message>
        <source>Quantidade Peças</source>
        <translation>Number of Pieces</translation>
    </message>
    <message>
        <source>&amp;ESC - Cancela</source>
        <translation>&amp;ESC - Cancel</translation>
    </message>
    <message>
        <source>&amp;F5 - OK</source>
        <translation>&amp;F5 - OK</translation>
    </message>
    <message>
        <source>Código de Barras</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>Etiqueta </source>
        <translation>Label </translation>
    </message>
    <message>
        <source>Etiquetas Lidas</source>
        <translation>Labels Read</translation>
    </message>
    <message>
        <source>Lidas</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>Erro na Rotina de Pesagem Genérica. Erro:</source>
        <translation>Error in the Generic Weighing Routine. Error:</translation>
    </message>
    <message>
        <source>Não foi possível ler o arquivo da balança &quot;%1&quot;: %2</source>
        <translation>Could not read the scale file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Operação não permitida!</source>
        <translation>Operation not allowed!</translation>
    </message>
    <message>
        <source>Informe o produto que será produzido.</source>
        <translation>Enter the product to be produced.</translation>
    </message>
    <message>
        <source>A quantidade de peças informada está fora do intervalo configurado em Programação de Produção - Detalhes Programação de Produção - Aba - Produtos a Produzir (%1 a %2) !</source>
        <translation>The number of pieces entered is outside the range set in Production Planning - Production Planning Details - Tab - Products to Produce (%1 to %2)!</translation>
    </message>
    <message>
        <source>Última etiqueta impressa. Clique para ampliar.</source>
        <translation>Last label printed. Click to enlarge.</translation>
    </message>
    <message>
        <source>Etiqueta não impressa: o que seria impresso. Clique para ampliar.</source>
        <translation>Label not printed: what would have printed. Click to enlarge.</translation>
    </message>
    <message>
        <source>Última etiqueta impressa</source>
        <translation>Last label printed</translation>
    </message>
    <message>
        <source>Etiqueta não impressa: o que seria impresso</source>
        <translation>Label not printed: what would have printed</translation>
    </message>
    <message>
        <source>Código de barras GS1 inválido: o texto não começa com um identificador de aplicação entre parênteses.</source>
        <translation>Invalid GS1 barcode: the text does not start with an application identifier in parentheses.</translation>
    </message>
    <message>
        <source>Código de barras GS1 inválido: identificador de aplicação sem parênteses depois de %1.</source>
        <translation>Invalid GS1 barcode: application identifier without parentheses after %1.</translation>
    </message>
    <message>
        <source>Código de barras GS1 inválido: nenhum identificador de aplicação.</source>
        <translation>Invalid GS1 barcode: no application identifier.</translation>
    </message>
    <message>
        <source>Código de barras GS1 inválido: identificador de aplicação %1 desconhecido.</source>
        <translation>Invalid GS1 barcode: unknown application identifier %1.</translation>
    </message>
    <message>
        <source>Código de barras GS1 inválido: o identificador %1 está sem dados.</source>
        <translation>Invalid GS1 barcode: identifier %1 has no data.</translation>
    </message>
    <message>
        <source>Código de barras GS1 inválido: o identificador %1 exige %2 caracteres e tem %3.</source>
        <translation>Invalid GS1 barcode: identifier %1 requires %2 characters and has %3.</translation>
    </message>
    <message>
        <source>Código de barras GS1 inválido: o identificador %1 aceita de %2 a %3 caracteres e tem %4.</source>
        <translation>Invalid GS1 barcode: identifier %1 takes %2 to %3 characters and has %4.</translation>
    </message>
    <message>
        <source>Código de barras GS1 inválido: o identificador %1 aceita só algarismos (%2).</source>
        <translation>Invalid GS1 barcode: identifier %1 takes digits only (%2).</translation>
    </message>
    <message>
        <source>Código de barras GS1 inválido: o identificador %1 tem caracteres não permitidos (%2).</source>
        <translation>Invalid GS1 barcode: identifier %1 has characters that are not allowed (%2).</translation>
    </message>
    <message>
        <source>Código de barras GS1 inválido: o dígito verificador do identificador %1 está errado (%2; o certo é %3).</source>
        <translation>Invalid GS1 barcode: the check digit of identifier %1 is wrong (%2; the right one is %3).</translation>
    </message>
    <message>
        <source>Código de barras GS1 inválido: a data do identificador %1 não é uma data AAMMDD (%2).</source>
        <translation>Invalid GS1 barcode: the date of identifier %1 is not a YYMMDD date (%2).</translation>
    </message>
    <message>
        <source>sem papel</source>
        <translation>out of paper</translation>
    </message>
    <message>
        <source>sem fita</source>
        <translation>out of ribbon</translation>
    </message>
    <message>
        <source>com a cabeça de impressão aberta</source>
        <translation>with its print head open</translation>
    </message>
    <message>
        <source>pausada</source>
        <translation>paused</translation>
    </message>
    <message>
        <source>com o buffer de recepção cheio</source>
        <translation>with its receive buffer full</translation>
    </message>
    <message>
        <source>a impressora %1 não respondeu à consulta de estado depois da etiqueta</source>
        <translation>printer %1 did not answer the status query after the label</translation>
    </message>
    <message>
        <source>a impressora %1 está %2</source>
        <translation>printer %1 is %2</translation>
    </message>
    <message>
        <source>a impressora %1 ainda não leu a etiqueta</source>
        <translation>printer %1 has not read the label yet</translation>
    </message>
    <message>
        <source>A impressora %1 está %2: a etiqueta não foi enviada.</source>
        <translation>Printer %1 is %2: the label was not sent.</translation>
    </message>
    <message>
        <source>A impressora não confirmou a etiqueta (%1): ela pode ter sido impressa ou não.</source>
        <translation>The printer did not confirm the label (%1): it may or may not have been printed.</translation>
    </message>
    <message>
        <source>A impressora não confirmou a etiqueta da caixa %1 (%2): ela pode ter sido impressa ou não. A caixa continua gravada; se a etiqueta não saiu, imprima-a de novo pela última etiqueta ou pela segunda via.</source>
        <translation>The printer did not confirm the label of box %1 (%2): it may or may not have been printed. The box stays recorded; if the label did not come out, print it again with the last-label or second-copy action.</translation>
    </message>
    <message>
        <source>É necessário informar as etiquetas Internas &lt;F3&gt; </source>
        <translation>The internal labels must be read &lt;F3&gt; </translation>
    </message>
    <message>
        <source>É necessário confirmar os Lotes &lt;F3&gt; </source>
        <translation>The lots must be confirmed &lt;F3&gt; </translation>
    </message>
    <message>
        <source>Ordem de Produção inválida!
Verifique se a OP existe e foi iniciada pelo controle de Produção</source>
        <translation>Invalid production order!
Check that the order exists and was started by production control</translation>
    </message>
    <message>
        <source>Peso Líquido inválido!
Verifique o peso para não ser negativo</source>
        <translation>Invalid net weight!
Check that the weight is not negative</translation>
    </message>
    <message>
        <source>É Necessário ler a Pré-Etiqueta!</source>
        <translation>The pre-label must be read!</translation>
    </message>
    <message>
        <source>É necessário parametrizar &quot;Dias Limite de Produção&quot; no cadastro de parâmetro de produção, aba Pesagem Desossa</source>
        <translation>&quot;Production Limit Days&quot; must be set in the production parameters, Deboning Weighing tab</translation>
    </message>
    <message>
        <source>Data de Impressão não permitida! 
São válidas apenas datas entre %1 e %2 conforme limite de %3 dias configurado nos parametros de produção, aba Pesagem Desossa!</source>
        <translation>Print date not allowed! 
Only dates from %1 to %2 are valid, as the limit of %3 days set in the production parameters, Deboning Weighing tab, says!</translation>
    </message>
    <message>
        <source>Peso Líquido Inválido
Deve estar entre %1 Kg e %2 Kg !</source>
        <translation>Invalid Net Weight
It must be between %1 Kg and %2 Kg !</translation>
    </message>
    <message>
        <source>Senha do usuário &quot;%1&quot; no banco de dados:</source>
        <translation>Password of user &quot;%1&quot; in the database:</translation>
    </message>
    <message>
        <source>O servidor do banco de dados não respondeu ou recusou a conexão. Confira se ele está ligado e se a rede desta estação chega a ele; se continuar, chame o TI.</source>
        <translation>The database server did not answer or refused the connection. Check that it is on and that this workstation's network reaches it; if it goes on, call IT.</translation>
    </message>
    <message>
        <source>Não foi possível conectar ao banco de dados; chame o TI.</source>
        <translation>Could not connect to the database; call IT.</translation>
    </message>
    <message>
        <source>O banco de dados &quot;%1&quot; não existe neste servidor. Confira a configuração da estação; se continuar, chame o TI.</source>
        <translation>The database &quot;%1&quot; does not exist on this server. Check the workstation's configuration; if it goes on, call IT.</translation>
    </message>
    <message>
        <source>O banco de dados pede a senha do usuário &quot;%1&quot; e nenhuma foi informada. Informe a senha; se continuar, chame o TI.</source>
        <translation>The database asks for the password of user &quot;%1&quot; and none was given. Enter the password; if it goes on, call IT.</translation>
    </message>
    <message>
        <source>Usuário ou senha não conferem (usuário &quot;%1&quot;). Confira a senha e tente de novo; se continuar, chame o TI.</source>
        <translation>User or password do not match (user &quot;%1&quot;). Check the password and try again; if it goes on, call IT.</translation>
    </message>
    <message>
        <source>O banco de dados &quot;%1&quot; não tem o sistema da estação instalado. Instale o esquema (scripts/install-schema.sh) ou confira o banco na configuração da estação; se continuar, chame o TI.</source>
        <translation>The database &quot;%1&quot; does not have the workstation's system installed. Install the schema (scripts/install-schema.sh) or check the database in the workstation's configuration; if it goes on, call IT.</translation>
    </message>
    <message>
        <source>O usuário &quot;%1&quot; não tem permissão de usar o sistema. Peça ao TI que o inclua no papel zelor_user.</source>
        <translation>User &quot;%1&quot; is not allowed to use the system. Ask IT to add it to the role zelor_user.</translation>
    </message>
    <message>
        <source>O banco de dados demorou demais para responder. Tente de novo; se continuar, chame o TI.</source>
        <translation>The database took too long to answer. Try again; if it goes on, call IT.</translation>
    </message>
    <message>
        <source>O banco de dados recusou a preparação da sessão. Chame o TI com o detalhe desta mensagem.</source>
        <translation>The database refused to prepare the session. Call IT with the detail of this message.</translation>
    </message>
    <message>
        <source>A empresa %1 não está cadastrada neste banco de dados. Confira a empresa na configuração da estação; se continuar, chame o TI.</source>
        <translation>Company %1 is not registered in this database. Check the company in the workstation's configuration; if it goes on, call IT.</translation>
    </message>
    <message>
        <source>O programa da estação está incompleto ou danificado; chame o TI.</source>
        <translation>The workstation's program is incomplete or damaged; call IT.</translation>
    </message>
    <message>
        <source>A estação falhou; chame o TI.</source>
        <translation>The workstation failed; call IT.</translation>
    </message>
    <message>
        <source>Esta estação não tem nome (variável ClientName) e por isso não tem balança nem impressora configuradas. Chame o TI.</source>
        <translation>This workstation has no name (variable ClientName), so it has no scale or printer configured. Call IT.</translation>
    </message>
    <message>
        <source>A estação &quot;%1&quot; não está configurada: não há parâmetros de balança e impressora para ela nesta empresa. Chame o TI.</source>
        <translation>Workstation &quot;%1&quot; is not configured: there are no scale and printer settings for it in this company. Call IT.</translation>
    </message>
    <message>
        <source>O valor da tara não pode ser menor que zero! Verifique no cadastro do produto os pesos das embalagens e taras cadastradas!</source>
        <translation>The tare cannot be less than zero! Check the packaging weights and tares in the product's record!</translation>
    </message>
    <message>
        <source>A conexão com o banco de dados foi perdida durante a etiqueta %1 de %2. A execução parou. A caixa %3 está gravada.</source>
        <translation>The connection to the database was lost during label %1 of %2. The run stopped. Box %3 is recorded.</translation>
    </message>
    <message>
        <source>A conexão com o banco de dados foi perdida durante a etiqueta %1 de %2. A execução parou; nenhuma caixa ficou sem etiqueta.</source>
        <translation>The connection to the database was lost during label %1 of %2. The run stopped; no box was left without a label.</translation>
    </message>
    <message>
        <source>A conexão com o banco de dados foi perdida durante a etiqueta %1 de %2. A execução parou. A caixa %3 está gravada e sua etiqueta foi impressa.</source>
        <translation>The connection to the database was lost during label %1 of %2. The run stopped. Box %3 is recorded and its label was printed.</translation>
    </message>
    <message>
        <source>A conexão com o banco de dados foi perdida durante a etiqueta %1 de %2. A execução parou. A caixa %3 não ficou gravada: sua etiqueta não foi impressa.</source>
        <translation>The connection to the database was lost during label %1 of %2. The run stopped. Box %3 was not recorded: its label was not printed.</translation>
    </message>
    <message>
        <source>A conexão com o banco de dados foi perdida durante a etiqueta %1 de %2 e não voltou. A caixa %3 pode ter ficado gravada sem etiqueta: quando a conexão voltar, imprima-a de novo pela última etiqueta ou pela segunda via.</source>
        <translation>The connection to the database was lost during label %1 of %2 and did not come back. Box %3 may have been recorded without a label: when the connection is back, print it again with the last-label or second-copy action.</translation>
    </message>
    <message>
        <source>A conexão com o banco de dados foi perdida durante a etiqueta %1 de %2. A execução parou. A caixa %3 ficou gravada sem etiqueta e continua pendente: imprima-a de novo pela segunda via ou estorne-a.</source>
        <translation>The connection to the database was lost during label %1 of %2. The run stopped. Box %3 stays recorded without a label and still pending: print it again by the second copy or reverse it.</translation>
    </message>
    <message>
        <source>Caixa ausente do banco de dados depois da volta da conexão</source>
        <translation>Box missing from the database after the connection came back</translation>
    </message>
    <message>
        <source>Caixa ausente do banco de dados depois da volta da conexão: etiqueta impressa, a ser descartada</source>
        <translation>Box missing from the database after the connection came back: label printed, to be discarded</translation>
    </message>
    <message>
        <source>Conexão com o banco de dados perdida antes da impressão da etiqueta</source>
        <translation>Database connection lost before the label was printed</translation>
    </message>
    <message>
        <source>A conexão com o banco de dados foi perdida. A estação está reconectando; tente novamente em instantes.</source>
        <translation>The connection to the database was lost. The station is reconnecting; try again in a moment.</translation>
    </message>
    <message>
        <source>Atenção! Balança não localizada! Verifique se a Balança está ligada e conectada na Estação de Trabalho!!</source>
        <translation>Attention! Scale not found! Check that the scale is on and connected to the workstation!!</translation>
    </message>
    <message>
        <source>Leitor Serial parametrizado "%1" não existe ou está indisponível.</source>
        <translation>The configured serial reader "%1" does not exist or is unavailable.</translation>
    </message>
    <message>
        <source>Não foi possível abrir a porta de comunicação "%1:%2
%3</source>
        <translation>Could not open communication port "%1:%2
%3</translation>
    </message>
    <message>
        <source>Endereço da balança não informado.</source>
        <translation>Scale address not given.</translation>
    </message>
    <message>
        <source>Porta de Comunicação parametrizada "%1" não existe ou está indisponível.</source>
        <translation>The configured communication port "%1" does not exist or is unavailable.</translation>
    </message>
    <message>
        <source>Arquivo de impressão "%1" não encontrado!</source>
        <translation>Print file "%1" not found!</translation>
    </message>
    <message>
        <source>Atenção Problemas no parâmetro %1 com valor %2 e tipo de dados %3</source>
        <translation>Warning: problems with parameter %1, value %2, data type %3</translation>
    </message>
    <message>
        <source>Atenção! Não há saldo para realizar o Retorno de Estoque. Para esta operação é necessário que exista ao menos %1Kg lançados na Entrada da Produção !</source>
        <translation>Attention! There is no balance for the Stock Return. This operation needs at least %1Kg entered in the Production Input!</translation>
    </message>
    <message>
        <source>Atenção! Saldo a produzir insuficiente! Quantidade recepcionada: %1 Kg, Quantidade Produzida %2 Kg. Ordem de Recebimento %3 de %4 ID. Rastreio: %5</source>
        <translation>Attention! Insufficient balance to produce! Quantity received: %1 Kg, Quantity produced %2 Kg. Receiving Order %3 of %4 Trace ID: %5</translation>
    </message>
    <message>
        <source>Campo '%1' não existe na consulta do layout.</source>
        <translation>Field '%1' does not exist in the layout query.</translation>
    </message>
    <message>
        <source>Data de Produção(%1) inválida!!
A maior data possível setada nos parâmetros de Materiais (parâmetro "Dias Futuro Estoque") é %2.
Altere o parâmetro ou modifique a data de produção na Ordem de Produção.</source>
        <translation>Invalid Production Date(%1)!!
The latest date allowed by the Materials parameters (parameter "Dias Futuro Estoque") is %2.
Change the parameter or the production date in the Production Order.</translation>
    </message>
    <message>
        <source>Data de Validade(%1) inválida!!</source>
        <translation>Invalid Expiry Date(%1)!!</translation>
    </message>
    <message>
        <source>Erro ao Imprimir Etiqueta. Verifique Lay-Out de Impressão !
%1 - %2!

%3</source>
        <translation>Error printing label. Check the print layout!
%1 - %2!

%3</translation>
    </message>
    <message>
        <source>Erro desconhecido na execução de etiquetas.</source>
        <translation>Unknown error in the label run.</translation>
    </message>
    <message>
        <source>Etiqueta não impressa, faça a pesagem novamente.Layout (%1) ! Parametros: </source>
        <translation>Label not printed, weigh again. Layout (%1) ! Parameters: </translation>
    </message>
    <message>
        <source>Idioma não cadastrado para o produto selecionado!</source>
        <translation>Language not registered for the selected product!</translation>
    </message>
    <message>
        <source>Informe a Quantidade de Peças!</source>
        <translation>Enter the number of pieces!</translation>
    </message>
    <message>
        <source>Informe o Lote!</source>
        <translation>Enter the lot!</translation>
    </message>
    <message>
        <source>Informe o Produto!</source>
        <translation>Enter the product!</translation>
    </message>
    <message>
        <source>Item em Pausa!</source>
        <translation>Item paused!</translation>
    </message>
    <message>
        <source>Item já concluído!</source>
        <translation>Item already concluded!</translation>
    </message>
    <message>
        <source>Layout (%1) encontra-se Inativo! Alterar o layout no Produto Origem para prosseguir com a copia!</source>
        <translation>Layout (%1) is inactive! Change the layout of the source product to go on with the copy!</translation>
    </message>
    <message>
        <source>Layout Etiqueta (%1) não localizado. Por favor verifique.</source>
        <translation>Label layout (%1) not found. Please check.</translation>
    </message>
    <message>
        <source>Não foi possível criar o arquivo de impressão em %1.</source>
        <translation>Could not create the print file in %1.</translation>
    </message>
    <message>
        <source>Não foi possível gerar o número da caixa da etiqueta %1 de %2!</source>
        <translation>Could not generate the box number of label %1 of %2!</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo de impressão %1.</source>
        <translation>Could not write the print file %1.</translation>
    </message>
    <message>
        <source>O Layout Informado(%1) encontra-se inativo! Por favor, verifique!</source>
        <translation>The given layout(%1) is inactive! Please check!</translation>
    </message>
    <message>
        <source>O campo Código ZPL %1 do Layout Etiqueta (%2) está vazio. Por favor verifique.</source>
        <translation>The ZPL code %1 field of label layout (%2) is empty. Please check.</translation>
    </message>
    <message>
        <source>Operação não permitida! Já existe lançamento de produção manual para este produto %1 e OP %2 !</source>
        <translation>Operation not allowed! There is already a manual production entry for product %1 and order %2!</translation>
    </message>
    <message>
        <source>Ordem de Produção não Iniciada pelo Controle de Produção!</source>
        <translation>Production order not started by Production Control!</translation>
    </message>
    <message>
        <source>Ordem de Produção não informada!
É necessário Informar!</source>
        <translation>Production order not given!
It must be given!</translation>
    </message>
    <message>
        <source>Parâmetro (%1) informado no SQL do Layout de Etiqueta (%2) não previsto na Rotina de Impressão</source>
        <translation>Parameter (%1) in the SQL of label layout (%2) is not provided by the print routine</translation>
    </message>
    <message>
        <source>Peso do retorno Matéria-Prima, ultrapassou o item programado na OP!</source>
        <translation>The raw-material return weight exceeded the item scheduled in the order!</translation>
    </message>
    <message>
        <source>Peso inválido!
Deve estar entre %1 Kg e %2 Kg</source>
        <translation>Invalid weight!
It must be between %1 Kg and %2 Kg</translation>
    </message>
    <message>
        <source>Peso inválido!
Peso 0(zerado)!</source>
        <translation>Invalid weight!
Weight 0(zero)!</translation>
    </message>
    <message>
        <source>Problemas ao abrir a porta %1 da impressora !</source>
        <translation>Problems opening printer port %1!</translation>
    </message>
    <message>
        <source>Problemas ao abrir conexão com a porta %1 da impressora !</source>
        <translation>Problems opening the connection to printer port %1!</translation>
    </message>
    <message>
        <source>Problemas ao enviar dados para a impressora !</source>
        <translation>Problems sending data to the printer!</translation>
    </message>
    <message>
        <source>Problemas ao fechar a conexão com a impressora !</source>
        <translation>Problems closing the connection to the printer!</translation>
    </message>
    <message>
        <source>Problemas ao gerar Etiqueta Testeira! 
%1</source>
        <translation>Problems generating the box label! 
%1</translation>
    </message>
    <message>
        <source>Problemas ao ler o arquivo de impressão "%1"!</source>
        <translation>Problems reading the print file "%1"!</translation>
    </message>
    <message>
        <source>Problemas com a impressão da Etiqueta Pallet!</source>
        <translation>Problems printing the pallet label!</translation>
    </message>
    <message>
        <source>Quantidade inferior à quantidade mínima exigida para cada caixa!
( Mínimo: %1 )</source>
        <translation>Quantity below the minimum required for each box!
( Minimum: %1 )</translation>
    </message>
    <message>
        <source>Quantidade superior à quantidade máxima permitida para cada caixa! ( Máximo: %1 )</source>
        <translation>Quantity above the maximum allowed for each box! ( Maximum: %1 )</translation>
    </message>
    <message>
        <source>Rastreabilidade Ativada para esta OP!

Quantidade de Peças informada (%1) ultrapassou a quantidade restante possível(%2) em Relação a Matéria Prima que Entrou na Produção!</source>
        <translation>Traceability enabled for this order!

The number of pieces given (%1) exceeds the remaining possible quantity(%2) for the raw material that entered production!</translation>
    </message>
    <message>
        <source>Rendimento ativado!!!
Produto %1 não possui "parâmetro de rendimento" cadastrado.
Processo abortado!</source>
        <translation>Yield control enabled!!!
Product %1 has no "yield parameter" registered.
Process aborted!</translation>
    </message>
    <message>
        <source>Resolução da impressora (%1) desconhecida para o Layout Etiqueta (%2). Por favor verifique os parâmetros da balança.</source>
        <translation>Unknown printer resolution (%1) for label layout (%2). Please check the scale parameters.</translation>
    </message>
    <message>
        <source>Tara inválida, não pode ser negativa!</source>
        <translation>Invalid tare, it cannot be negative!</translation>
    </message>
    <message>
        <source>Total parametros: %1</source>
        <translation>Total parameters: %1</translation>
    </message>
    <message>
        <source>Verifique a existência do Layout Informado(%1)!</source>
        <translation>Check that the given layout(%1) exists!</translation>
    </message>
    <message>
        <source>É necessário parametrizar o Código de Fábrica no Cadastro de Linhas de Produção! Linha código =&gt; %1</source>
        <translation>The factory code must be set in the production line register! Line code =&gt; %1</translation>
    </message>
    <message>
        <source>É necessário configurar o código EAN no Cadastro de Produto!</source>
        <translation>The EAN code must be set up in the Product Register!</translation>
    </message>
    <message>
        <source>O Produto informado está bloqueado. Verifique!</source>
        <translation>The product entered is blocked. Please check!</translation>
    </message>
    <message>
        <source>Este terminal está configurado para não usar porta serial. É necessário informar um produto que permita peso padrão!!!</source>
        <translation>This workstation is set up not to use a serial port. A product that allows standard weight must be entered!!!</translation>
    </message>
    <message>
        <source>Este produto não possui embalagem! Favor rever o cadastro!</source>
        <translation>This product has no packaging! Please review its register!</translation>
    </message>
    <message>
        <source>Parametro Lote Inválido!</source>
        <translation>Invalid Lot Parameter!</translation>
    </message>
    <message>
        <source>Verifique se a Descrição esta informada no Lote: %1</source>
        <translation>Check that the Description is filled in for Lot: %1</translation>
    </message>
    <message>
        <source>Este Produto não pertence à Linha de Produto Carne com Osso!</source>
        <translation>This Product does not belong to the Bone-in Meat Product Line!</translation>
    </message>
    <message>
        <source>Produto Inexistente nesta Ordem de Produção! Deseja substituí-la?</source>
        <translation>Product not in this Production Order! Do you want to replace it?</translation>
    </message>
    <message>
        <source>Etiqueta pertence ao produto (%1), diferente do produto da produção!</source>
        <translation>Label belongs to product (%1), different from the product in production!</translation>
    </message>
    <message>
        <source>Produto informado pelo processo de Pré-Etiqueta</source>
        <translation>Product given by the Pre-Label process</translation>
    </message>
    <message>
        <source>Código de Barras de Porcionados inválido!</source>
        <translation>Invalid Portioned Product Barcode!</translation>
    </message>
    <message>
        <source>Essa operação cancela todas as etiqueta lidas, deseja continuar?</source>
        <translation>This operation cancels all labels read, do you want to continue?</translation>
    </message>
    <message>
        <source>Não existe OP ativa ou usuário não tem permissão no turno da linha de produção ! Por Favor verifique!</source>
        <translation>There is no active P.O. or the user has no permission in the production line's shift ! Please check!</translation>
    </message>
    <message>
        <source>'%1' não é um valor inteiro válido.</source>
        <translation>'%1' is not a valid integer value.</translation>
    </message>
    <message>
        <source>'%1' não é uma data válida.</source>
        <translation>'%1' is not a valid date.</translation>
    </message>
    <message>
        <source>Lote não cadastrado nos lotes de produção para este tipo de operação ou usuário sem permissão para o mesmo!</source>
        <translation>Lot not registered in the production lots for this kind of operation, or the user has no permission for it!</translation>
    </message>
    <message>
        <source>Lote inválido!</source>
        <translation>Invalid lot!</translation>
    </message>
    <message>
        <source>Não existe Layout Pallet Homogêneo configurado nos parametros de produção ou o mesmo encontra-se Inativo!</source>
        <translation>No Homogeneous Pallet Layout is set up in the production parameters, or it is Inactive!</translation>
    </message>
    <message>
        <source>A Ordem de Produção escolhida como padrão (%1) está Inativa! </source>
        <translation>The Production Order chosen as default (%1) is Inactive! </translation>
    </message>
    <message>
        <source>Não existe Ordem de Produção ativa para o Produto %1!</source>
        <translation>There is no active Production Order for Product %1!</translation>
    </message>
    <message>
        <source>Produto encerrado e não existente em outra Ordem de Produção!</source>
        <translation>Product closed and not in any other Production Order!</translation>
    </message>
    <message>
        <source>Ordem de Produção não Localizada para a Etiqueta Lida!</source>
        <translation>Production Order not Found for the Label Read!</translation>
    </message>
    <message>
        <source> Data Não Pode Ser Maior Que A Atual !</source>
        <translation> Date Cannot Be Later Than Today !</translation>
    </message>
    <message>
        <source>ATENÇÃO! Não existem balanças parametrizadas. Por favor verifique.</source>
        <translation>ATTENTION! No scales are configured. Please check.</translation>
    </message>
    <message>
        <source>É necessário preencher o Código de Fábrica no Cadastro de Linhas de Produção!</source>
        <translation>The Factory Code must be filled in the Production Lines Register!</translation>
    </message>
    <message>
        <source>É necessário configurar a especie de movimentação da produção nos Parâmetros de Produção!</source>
        <translation>The production movement kind must be set up in the Production Parameters!</translation>
    </message>
    <message>
        <source>A etiqueta da última caixa ainda está sendo impressa. Aguarde o fim da impressão para estornar.</source>
        <translation>The last box's label is still being printed. Wait for the print to end before reversing.</translation>
    </message>
    <message>
        <source>O estorno da etiqueta %1 foi recusado: o usuário %2 não tem permissão para estorná-la.</source>
        <translation>The reversal of label %1 was refused: user %2 is not allowed to reverse it.</translation>
    </message>
    <message>
        <source>A Etiqueta %1 foi gerada pelo usuário %2. Sua permissão de estorno só permite estornar a última etiqueta que você mesmo gerou.</source>
        <translation>Label %1 was produced by user %2. Your reversal permission only lets you reverse the last label you produced yourself.</translation>
    </message>
    <message>
        <source>O Pallet %1 já foi encerrado ou trocado em outra estação. O painel do pallet foi atualizado.</source>
        <translation>Pallet %1 was already closed or replaced at another station. The pallet panel was refreshed.</translation>
    </message>
    <message>
        <source>O Pallet %1 não pode mais ser reaberto: foi reaberto, completado ou encerrado em outra estação. O painel do pallet foi atualizado.</source>
        <translation>Pallet %1 can no longer be reopened: it was reopened, filled or closed at another station. The pallet panel was refreshed.</translation>
    </message>
    <message>
        <source>Não existe pallet encerrado deste item para imprimir a etiqueta!</source>
        <translation>There is no closed pallet of this item to print the label of!</translation>
    </message>
    <message>
        <source>O Lote não pode ser definitivo porque ainda não foi informado o Produto!</source>
        <translation>The Lot cannot be permanent because the Product has not been entered yet!</translation>
    </message>
    <message>
        <source>O Lote de Abate %1 da caixa não foi conferido!</source>
        <translation>Slaughter Lot %1 of the box was not checked!</translation>
    </message>
    <message>
        <source>Caixas gravadas nesta estação sem etiqueta confirmada pela impressora: %1. Imprima suas etiquetas de novo pela segunda via, ou estorne-as.</source>
        <translation>Boxes recorded at this workstation whose label the printer did not confirm: %1. Print their labels again with the second copy, or reverse them.</translation>
    </message>
    <message>
        <source>A etiqueta da caixa %1 não pôde ser composta: %2 A caixa foi cancelada.</source>
        <translation>The label of box %1 could not be composed: %2 The box was cancelled.</translation>
    </message>
    <message>
        <source>O banco de dados não respondeu em %1 s. A estação está reconectando; tente novamente em instantes.</source>
        <translation>The database did not answer within %1 s. The station is reconnecting; try again in a moment.</translation>
    </message>
    <message>
        <source>Nenhum dos servidores do banco de dados (%1) respondeu como servidor principal ou aceitou a conexão. Confira se eles estão ligados e se a rede desta estação chega a eles; se continuar, chame o TI.</source>
        <translation>None of the database servers (%1) answered as the primary server or accepted the connection. Check that they are on and that this station's network reaches them; if it goes on, call IT.</translation>
    </message>
    <message>
        <source>A conexão configurada para o banco de dados não pôde ser lida. Confira a configuração da estação; se continuar, chame o TI.</source>
        <translation>The configured database connection could not be read. Check the station's configuration; if it goes on, call IT.</translation>
    </message>
    <message>
        <source>A conexão com o banco de dados foi perdida durante a etiqueta %1 de %2. A execução parou. A caixa %3 não está no banco de dados depois da volta da conexão: retire e descarte a etiqueta dela que foi impressa.</source>
        <translation>The connection to the database was lost during label %1 of %2. The run stopped. Box %3 is not in the database now that the connection is back: take off and discard the label printed for it.</translation>
    </message>
    <message>
        <source>A conexão com o banco de dados foi perdida durante a etiqueta %1 de %2. A execução parou. A caixa %3 não está no banco de dados depois da volta da conexão: não ficou gravada.</source>
        <translation>The connection to the database was lost during label %1 of %2. The run stopped. Box %3 is not in the database now that the connection is back: it was not recorded.</translation>
    </message>
    <message>
        <source>O destino "%1" da impressora não é um nome de arquivo: um arquivo de etiquetas é dado só pelo nome, sem pasta, e fica na pasta %2. A etiqueta não foi gravada.</source>
        <translation>The printer destination "%1" is not a file name: a label file is given by its name alone, without a folder, and is kept in the folder %2. The label was not written.</translation>
    </message>
    <message>
        <source>O arquivo %1 não pôde ser marcado como arquivo de etiquetas (%2): a etiqueta não foi gravada.</source>
        <translation>The file %1 could not be marked as a label file (%2): the label was not written.</translation>
    </message>
    <message>
        <source>O arquivo %1 já existe e não foi criado pela estação como arquivo de etiquetas: a etiqueta não foi gravada nele.</source>
        <translation>The file %1 already exists and was not created by the station as a label file: the label was not written to it.</translation>
    </message>
    <message>
        <source>O produto %1 não tem layout de etiqueta no item da ordem nem no material: sua etiqueta não pode ser impressa. Verifique o cadastro!</source>
        <translation>Product %1 has no label layout in the order item or in the material: its label cannot be printed. Check the registration!</translation>
    </message>
    <message>
        <source>O layout de etiqueta %1 do produto %2 não existe: sua etiqueta não pode ser impressa. Verifique o cadastro!</source>
        <translation>Label layout %1 of product %2 does not exist: its label cannot be printed. Check the registration!</translation>
    </message>
    <message>
        <source>Caixas sem etiqueta</source>
        <translation>Boxes without a label</translation>
    </message>
    <message>
        <source>Estas caixas foram gravadas nesta estação e a impressora não confirmou suas etiquetas. Imprima a etiqueta de cada uma de novo, ou cancele a caixa com um motivo.</source>
        <translation>These boxes were recorded at this workstation and the printer did not confirm their labels. Print each one's label again, or cancel the box with a reason.</translation>
    </message>
    <message>
        <source>Caixa</source>
        <translation>Box</translation>
    </message>
    <message>
        <source>Gravada em</source>
        <translation>Recorded at</translation>
    </message>
    <message>
        <source>Motivo do cancelamento</source>
        <translation>Reason for cancelling</translation>
    </message>
    <message>
        <source>Imprimir de novo</source>
        <translation>Print again</translation>
    </message>
    <message>
        <source>Cancelar a caixa</source>
        <translation>Cancel the box</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Escolha a caixa na lista.</source>
        <translation>Choose the box in the list.</translation>
    </message>
    <message>
        <source>Escolha o motivo do cancelamento.</source>
        <translation>Choose the reason for cancelling.</translation>
    </message>
    <message>
        <source>Etiqueta pendente cancelada na abertura da estação: %1</source>
        <translation>Pending label cancelled when the station opened: %1</translation>
    </message>
    <message>
        <source>O banco de dados não respondeu em %1 s.</source>
        <translation>The database did not answer within %1 s.</translation>
    </message>
</context>
</TS>
