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
        <location filename="../src/login/TF_ImpressaoEtiquetasLogin.cpp" line="16"/>
        <source>Login</source>
        <translation>Login</translation>
    </message>
</context>
<context>
    <name>zelor::module::Modulo</name>
    <message>
        <location filename="../src/module/Modulo.cpp" line="130"/>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>The server's date/time is very different from the local computer's.</translation>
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
        <location filename="../src/module/TF_ProcessarContabilizacaoInconsistencia.cpp" line="28"/>
        <source>Inconsistências Contábeis</source>
        <translation>Accounting Inconsistencies</translation>
    </message>
    <message>
        <location filename="../src/module/TF_ProcessarContabilizacaoInconsistencia.cpp" line="30"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <location filename="../src/module/TF_ProcessarContabilizacaoInconsistencia.cpp" line="37"/>
        <source>Nenhuma impressora instalada. A relação foi gravada em %1</source>
        <translation>No printer installed. The list was saved to %1</translation>
    </message>
    <message>
        <location filename="../src/module/TF_ProcessarContabilizacaoInconsistencia.cpp" line="44"/>
        <location filename="../src/module/TF_ProcessarContabilizacaoInconsistencia.cpp" line="86"/>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <location filename="../src/module/TF_ProcessarContabilizacaoInconsistencia.cpp" line="44"/>
        <location filename="../src/module/TF_ProcessarContabilizacaoInconsistencia.cpp" line="86"/>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../src/module/TF_ProcessarContabilizacaoInconsistencia.cpp" line="44"/>
        <location filename="../src/module/TF_ProcessarContabilizacaoInconsistencia.cpp" line="86"/>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <location filename="../src/module/TF_ProcessarContabilizacaoInconsistencia.cpp" line="44"/>
        <location filename="../src/module/TF_ProcessarContabilizacaoInconsistencia.cpp" line="86"/>
        <source>Espécie</source>
        <translation>Kind</translation>
    </message>
    <message>
        <location filename="../src/module/TF_ProcessarContabilizacaoInconsistencia.cpp" line="44"/>
        <location filename="../src/module/TF_ProcessarContabilizacaoInconsistencia.cpp" line="86"/>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <location filename="../src/module/TF_ProcessarContabilizacaoInconsistencia.cpp" line="44"/>
        <location filename="../src/module/TF_ProcessarContabilizacaoInconsistencia.cpp" line="86"/>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <location filename="../src/module/TF_ProcessarContabilizacaoInconsistencia.cpp" line="82"/>
        <source>Relação Inconsistências Contabilização</source>
        <translation>Accounting Posting Inconsistencies</translation>
    </message>
    <message>
        <location filename="../src/module/TF_ProcessarContabilizacaoInconsistencia.cpp" line="83"/>
        <source>Empresa:</source>
        <translation>Company:</translation>
    </message>
    <message>
        <location filename="../src/module/TF_ProcessarContabilizacaoInconsistencia.cpp" line="84"/>
        <source>Período:</source>
        <translation>Period:</translation>
    </message>
    <message>
        <location filename="../src/module/TF_ProcessarContabilizacaoInconsistencia.cpp" line="113"/>
        <source>Não foi possível iniciar a impressão.</source>
        <translation>Printing could not be started.</translation>
    </message>
    <message>
        <location filename="../src/module/TF_ProcessarContabilizacaoInconsistencia.cpp" line="119"/>
        <source>Emissão:</source>
        <translation>Issued:</translation>
    </message>
    <message>
        <location filename="../src/module/TF_ProcessarContabilizacaoInconsistencia.cpp" line="133"/>
        <source>Pag.:</source>
        <translation>Page:</translation>
    </message>
</context>
<context>
    <name>zelor::ui::QtOperatorPrompts</name>
    <message>
        <location filename="../src/ui/QtOperatorPrompts.cpp" line="58"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/ui/QtOperatorPrompts.cpp" line="60"/>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../src/ui/QtOperatorPrompts.cpp" line="76"/>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <location filename="../src/ui/QtOperatorPrompts.cpp" line="77"/>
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
