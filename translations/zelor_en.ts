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
        <location filename="../src/production/TF_ImpressaoEtiquetas.cpp" line="16"/>
        <source>Saída da Produção</source>
        <translation>Production Output</translation>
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
</TS>
