<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>zelor::dialogs::TF_ImpressaoEtiquetasMensagem</name>
    <message>
        <location filename="../src/dialogs/TF_ImpressaoEtiquetasMensagem.cpp" line="60"/>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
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
        <translation>Búsqueda </translation>
    </message>
    <message>
        <location filename="../src/dialogs/TF_PesquisaGlobal5.cpp" line="63"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/dialogs/TF_PesquisaGlobal5.cpp" line="65"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <location filename="../src/dialogs/TF_PesquisaGlobal5.cpp" line="67"/>
        <source>&amp;Localizar</source>
        <translation>&amp;Localizar</translation>
    </message>
    <message>
        <location filename="../src/dialogs/TF_PesquisaGlobal5.cpp" line="69"/>
        <source>Localiza um registro</source>
        <translation>Localiza un registro</translation>
    </message>
    <message>
        <location filename="../src/dialogs/TF_PesquisaGlobal5.cpp" line="86"/>
        <source>Iniciado</source>
        <translation>Iniciado</translation>
    </message>
    <message>
        <location filename="../src/dialogs/TF_PesquisaGlobal5.cpp" line="86"/>
        <source>Finalizado</source>
        <translation>Finalizado</translation>
    </message>
    <message>
        <location filename="../src/dialogs/TF_PesquisaGlobal5.cpp" line="86"/>
        <source>Contendo</source>
        <translation>Conteniendo</translation>
    </message>
    <message>
        <location filename="../src/dialogs/TF_PesquisaGlobal5.cpp" line="87"/>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Mayúsculas</translation>
    </message>
    <message>
        <location filename="../src/dialogs/TF_PesquisaGlobal5.cpp" line="90"/>
        <source>Mi&amp;núsculas</source>
        <translation>Mi&amp;núsculas</translation>
    </message>
    <message>
        <location filename="../src/dialogs/TF_PesquisaGlobal5.cpp" line="92"/>
        <source>&amp;Idêntico</source>
        <translation>&amp;Idéntico</translation>
    </message>
</context>
<context>
    <name>zelor::login::TF_ImpressaoEtiquetasLogin</name>
    <message>
        <location filename="../src/login/TF_ImpressaoEtiquetasLogin.cpp" line="16"/>
        <source>Login</source>
        <translation>Inicio de sesión</translation>
    </message>
</context>
<context>
    <name>zelor::module::Modulo</name>
    <message>
        <location filename="../src/module/Modulo.cpp" line="130"/>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>La fecha/hora del servidor es muy diferente de la del equipo local.</translation>
    </message>
</context>
<context>
    <name>zelor::module::TF_Erro</name>
    <message>
        <location filename="../src/module/TF_Erro.cpp" line="91"/>
        <source>Mensagem</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <location filename="../src/module/TF_Erro.cpp" line="92"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/module/TF_Erro.cpp" line="93"/>
        <source>Copiar informações técnicas</source>
        <translation>Copiar información técnica</translation>
    </message>
    <message>
        <location filename="../src/module/TF_Erro.cpp" line="94"/>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>zelor::module::TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <location filename="../src/module/TF_ProcessarContabilizacaoInconsistencia.cpp" line="28"/>
        <source>Inconsistências Contábeis</source>
        <translation>Inconsistencias Contables</translation>
    </message>
    <message>
        <location filename="../src/module/TF_ProcessarContabilizacaoInconsistencia.cpp" line="30"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <location filename="../src/module/TF_ProcessarContabilizacaoInconsistencia.cpp" line="37"/>
        <source>Nenhuma impressora instalada. A relação foi gravada em %1</source>
        <translation>Ninguna impresora instalada. La relación fue grabada en %1</translation>
    </message>
    <message>
        <location filename="../src/module/TF_ProcessarContabilizacaoInconsistencia.cpp" line="44"/>
        <location filename="../src/module/TF_ProcessarContabilizacaoInconsistencia.cpp" line="86"/>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <location filename="../src/module/TF_ProcessarContabilizacaoInconsistencia.cpp" line="44"/>
        <location filename="../src/module/TF_ProcessarContabilizacaoInconsistencia.cpp" line="86"/>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location filename="../src/module/TF_ProcessarContabilizacaoInconsistencia.cpp" line="44"/>
        <location filename="../src/module/TF_ProcessarContabilizacaoInconsistencia.cpp" line="86"/>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <location filename="../src/module/TF_ProcessarContabilizacaoInconsistencia.cpp" line="44"/>
        <location filename="../src/module/TF_ProcessarContabilizacaoInconsistencia.cpp" line="86"/>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <location filename="../src/module/TF_ProcessarContabilizacaoInconsistencia.cpp" line="44"/>
        <location filename="../src/module/TF_ProcessarContabilizacaoInconsistencia.cpp" line="86"/>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <location filename="../src/module/TF_ProcessarContabilizacaoInconsistencia.cpp" line="44"/>
        <location filename="../src/module/TF_ProcessarContabilizacaoInconsistencia.cpp" line="86"/>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location filename="../src/module/TF_ProcessarContabilizacaoInconsistencia.cpp" line="82"/>
        <source>Relação Inconsistências Contabilização</source>
        <translation>Relación de Inconsistencias de Contabilización</translation>
    </message>
    <message>
        <location filename="../src/module/TF_ProcessarContabilizacaoInconsistencia.cpp" line="83"/>
        <source>Empresa:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <location filename="../src/module/TF_ProcessarContabilizacaoInconsistencia.cpp" line="84"/>
        <source>Período:</source>
        <translation>Período:</translation>
    </message>
    <message>
        <location filename="../src/module/TF_ProcessarContabilizacaoInconsistencia.cpp" line="113"/>
        <source>Não foi possível iniciar a impressão.</source>
        <translation>No fue posible iniciar la impresión.</translation>
    </message>
    <message>
        <location filename="../src/module/TF_ProcessarContabilizacaoInconsistencia.cpp" line="119"/>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <location filename="../src/module/TF_ProcessarContabilizacaoInconsistencia.cpp" line="133"/>
        <source>Pag.:</source>
        <translation>Pág.:</translation>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../src/ui/QtOperatorPrompts.cpp" line="76"/>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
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
        <translation>Mensaje</translation>
    </message>
    <message>
        <location filename="../src/ui/TF_MensagemPadrao.cpp" line="37"/>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <location filename="../src/ui/TF_MensagemPadrao.cpp" line="40"/>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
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
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location filename="../src/ui/TF_Single_Form5.cpp" line="74"/>
        <source>Fechar a tela</source>
        <translation>Cerrar la pantalla</translation>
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
        <translation>&amp;Cancelar</translation>
    </message>
</context>
</TS>
