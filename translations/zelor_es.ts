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
        <location filename="../src/login/TF_ImpressaoEtiquetasLogin.cpp" line="162"/>
        <source>Login</source>
        <translation>Inicio de sesión</translation>
    </message>
    <message>
        <location filename="../src/login/TF_ImpressaoEtiquetasLogin.cpp" line="163"/>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <location filename="../src/login/TF_ImpressaoEtiquetasLogin.cpp" line="164"/>
        <source>Senha</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <location filename="../src/login/TF_ImpressaoEtiquetasLogin.cpp" line="165"/>
        <source>Linha</source>
        <translation>Línea</translation>
    </message>
    <message>
        <location filename="../src/login/TF_ImpressaoEtiquetasLogin.cpp" line="166"/>
        <source>Processo</source>
        <translation>Proceso</translation>
    </message>
    <message>
        <location filename="../src/login/TF_ImpressaoEtiquetasLogin.cpp" line="167"/>
        <source>Porta Impressora</source>
        <translation>Puerto Impresora</translation>
    </message>
    <message>
        <location filename="../src/login/TF_ImpressaoEtiquetasLogin.cpp" line="168"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/login/TF_ImpressaoEtiquetasLogin.cpp" line="169"/>
        <source>Loga o usuário</source>
        <translation>Inicia la sesión del usuario</translation>
    </message>
    <message>
        <location filename="../src/login/TF_ImpressaoEtiquetasLogin.cpp" line="170"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <location filename="../src/login/TF_ImpressaoEtiquetasLogin.cpp" line="171"/>
        <source>Fecha a tela</source>
        <translation>Cierra la pantalla</translation>
    </message>
    <message>
        <location filename="../src/login/TF_ImpressaoEtiquetasLogin.cpp" line="172"/>
        <source>&amp;Ok</source>
        <translation>&amp;Ok</translation>
    </message>
    <message>
        <location filename="../src/login/TF_ImpressaoEtiquetasLogin.cpp" line="173"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <location filename="../src/login/TF_ImpressaoEtiquetasLogin.cpp" line="348"/>
        <source>Senha e usuário não combinam !</source>
        <translation>¡ Contraseña y usuario no coinciden !</translation>
    </message>
    <message>
        <location filename="../src/login/TF_ImpressaoEtiquetasLogin.cpp" line="358"/>
        <source>O Usuário sem permissão para esta operação ! </source>
        <translation>¡ Usuario sin permiso para esta operación ! </translation>
    </message>
    <message>
        <location filename="../src/login/TF_ImpressaoEtiquetasLogin.cpp" line="372"/>
        <source>Não é possível iniciar a pesagem! </source>
        <translation>¡No es posible iniciar el pesaje! </translation>
    </message>
    <message>
        <location filename="../src/login/TF_ImpressaoEtiquetasLogin.cpp" line="373"/>
        <source>Não existe Ordem de Produção ativa  para a linha </source>
        <translation>No existe Orden de Producción activa  para la línea </translation>
    </message>
    <message>
        <location filename="../src/login/TF_ImpressaoEtiquetasLogin.cpp" line="392"/>
        <source>Nenhhum &quot;Local de Produção&quot; cadastrado para o usuário </source>
        <translation>Ningún "Local de Producción" registrado para el usuario </translation>
    </message>
    <message>
        <location filename="../src/login/TF_ImpressaoEtiquetasLogin.cpp" line="393"/>
        <source> Informe o Local de Produção nos Parâmetros para continuar !</source>
        <translation> Informe el Local de Producción en los Parámetros para continuar !</translation>
    </message>
</context>
<context>
    <name>zelor::login::TF_LoginLiberacaoPesagemDesossa</name>
    <message>
        <location filename="../src/login/TF_VerificaSenha.cpp" line="100"/>
        <source>Login para Liberação</source>
        <translation>Inicio de sesión para Liberación</translation>
    </message>
    <message>
        <location filename="../src/login/TF_VerificaSenha.cpp" line="107"/>
        <source>Digite o nome e a Senha do Usuário</source>
        <translation>Digite el nombre y la Contraseña del Usuario</translation>
    </message>
    <message>
        <location filename="../src/login/TF_VerificaSenha.cpp" line="108"/>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <location filename="../src/login/TF_VerificaSenha.cpp" line="109"/>
        <source>Senha</source>
        <translation>Contraseña</translation>
    </message>
</context>
<context>
    <name>zelor::login::TF_VerificaSenha</name>
    <message>
        <location filename="../src/login/TF_VerificaSenha.cpp" line="28"/>
        <source>Login</source>
        <translation>Inicio de sesión</translation>
    </message>
    <message>
        <location filename="../src/login/TF_VerificaSenha.cpp" line="30"/>
        <source>Digite o nome do usuário e a senha</source>
        <translation>Digite el nombre del usuario y la contraseña</translation>
    </message>
    <message>
        <location filename="../src/login/TF_VerificaSenha.cpp" line="38"/>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <location filename="../src/login/TF_VerificaSenha.cpp" line="39"/>
        <source>Senha</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <location filename="../src/login/TF_VerificaSenha.cpp" line="86"/>
        <source>Senha e usuário não combinam !</source>
        <translation>¡ Contraseña y usuario no coinciden !</translation>
    </message>
</context>
<context>
    <name>zelor::module::Modulo</name>
    <message>
        <location filename="../src/module/Modulo.cpp" line="131"/>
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
        <location filename="../src/module/TF_ProcessarContabilizacaoInconsistencia.cpp" line="29"/>
        <source>Inconsistências Contábeis</source>
        <translation>Inconsistencias Contables</translation>
    </message>
    <message>
        <location filename="../src/module/TF_ProcessarContabilizacaoInconsistencia.cpp" line="31"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <location filename="../src/module/TF_ProcessarContabilizacaoInconsistencia.cpp" line="38"/>
        <source>Nenhuma impressora instalada. A relação foi gravada em %1</source>
        <translation>Ninguna impresora instalada. La relación fue grabada en %1</translation>
    </message>
    <message>
        <location filename="../src/module/TF_ProcessarContabilizacaoInconsistencia.cpp" line="45"/>
        <location filename="../src/module/TF_ProcessarContabilizacaoInconsistencia.cpp" line="87"/>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <location filename="../src/module/TF_ProcessarContabilizacaoInconsistencia.cpp" line="45"/>
        <location filename="../src/module/TF_ProcessarContabilizacaoInconsistencia.cpp" line="87"/>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location filename="../src/module/TF_ProcessarContabilizacaoInconsistencia.cpp" line="45"/>
        <location filename="../src/module/TF_ProcessarContabilizacaoInconsistencia.cpp" line="87"/>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <location filename="../src/module/TF_ProcessarContabilizacaoInconsistencia.cpp" line="45"/>
        <location filename="../src/module/TF_ProcessarContabilizacaoInconsistencia.cpp" line="87"/>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <location filename="../src/module/TF_ProcessarContabilizacaoInconsistencia.cpp" line="45"/>
        <location filename="../src/module/TF_ProcessarContabilizacaoInconsistencia.cpp" line="87"/>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <location filename="../src/module/TF_ProcessarContabilizacaoInconsistencia.cpp" line="45"/>
        <location filename="../src/module/TF_ProcessarContabilizacaoInconsistencia.cpp" line="87"/>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location filename="../src/module/TF_ProcessarContabilizacaoInconsistencia.cpp" line="83"/>
        <source>Relação Inconsistências Contabilização</source>
        <translation>Relación de Inconsistencias de Contabilización</translation>
    </message>
    <message>
        <location filename="../src/module/TF_ProcessarContabilizacaoInconsistencia.cpp" line="84"/>
        <source>Empresa:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <location filename="../src/module/TF_ProcessarContabilizacaoInconsistencia.cpp" line="85"/>
        <source>Período:</source>
        <translation>Período:</translation>
    </message>
    <message>
        <location filename="../src/module/TF_ProcessarContabilizacaoInconsistencia.cpp" line="114"/>
        <source>Não foi possível iniciar a impressão.</source>
        <translation>No fue posible iniciar la impresión.</translation>
    </message>
    <message>
        <location filename="../src/module/TF_ProcessarContabilizacaoInconsistencia.cpp" line="120"/>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <location filename="../src/module/TF_ProcessarContabilizacaoInconsistencia.cpp" line="134"/>
        <source>Pag.:</source>
        <translation>Pág.:</translation>
    </message>
</context>
<context>
    <name>zelor::production::TF_ImpressaoEtiquetas</name>
    <message>
        <location filename="../src/production/TF_ImpressaoEtiquetas.cpp" line="16"/>
        <source>Saída da Produção</source>
        <translation>Salida de la Producción</translation>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../src/ui/QtOperatorPrompts.cpp" line="77"/>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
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
