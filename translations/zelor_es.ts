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
        <source>Estável</source>
        <translation>Estable</translation>
    </message>
    <message>
        <source>Em movimento</source>
        <translation>En movimiento</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Cero</translation>
    </message>
    <message>
        <source>Retire a caixa: a balança precisa voltar a zero antes da próxima pesagem.</source>
        <translation>Retire la caja: la balanza debe volver a cero antes del próximo pesaje.</translation>
    </message>
    <message>
        <source>Nesta estação</source>
        <translation>En esta estación</translation>
    </message>
    <message>
        <source>Caixas</source>
        <translation>Cajas</translation>
    </message>
    <message>
        <source>Ordem</source>
        <translation>Orden</translation>
    </message>
    <message>
        <source>Turno</source>
        <translation>Turno</translation>
    </message>
    <message>
        <source>&lt;F9&gt;&amp;Lote</source>
        <translation>&lt;F9&gt;&amp;Lote</translation>
    </message>
    <message>
        <source>Informe o Lote</source>
        <translation>Informe el Lote</translation>
    </message>
    <message>
        <source>Alterar Definitivo</source>
        <translation>Cambiar Definitivo</translation>
    </message>
    <message>
        <location filename="../src/production/TF_ImpressaoEtiquetas.cpp" line="16"/>
        <source>Saída da Produção</source>
        <translation>Salida de la Producción</translation>
    </message>
    <message>
        <source>Aguardando pesagem...</source>
        <translation>Esperando pesaje...</translation>
    </message>
    <message>
        <source>Caixas: </source>
        <translation>Cajas: </translation>
    </message>
    <message>
        <source>Desossa</source>
        <translation>Deshuese</translation>
    </message>
    <message>
        <source>Embutidos</source>
        <translation>Embutidos</translation>
    </message>
    <message>
        <source>Miúdos</source>
        <translation>Menudencias</translation>
    </message>
    <message>
        <source>Industrializados</source>
        <translation>Industrializados</translation>
    </message>
    <message>
        <source>Tendal</source>
        <translation>Tendal</translation>
    </message>
    <message>
        <source>Saldo &amp;Produção</source>
        <translation>Saldo &amp;Producción</translation>
    </message>
    <message>
        <source>Etq. Pallet</source>
        <translation>Etq. Pallet</translation>
    </message>
    <message>
        <source>Segunda via etiqueta pallet</source>
        <translation>Segunda vía etiqueta pallet</translation>
    </message>
    <message>
        <source>&amp;Carregar GRF</source>
        <translation>&amp;Cargar GRF</translation>
    </message>
    <message>
        <source>Carregar GRF</source>
        <translation>Cargar GRF</translation>
    </message>
    <message>
        <source>&lt;F9&gt; &amp;Ler Pré-Etiqueta</source>
        <translation>&lt;F9&gt; &amp;Leer Pre-Etiqueta</translation>
    </message>
    <message>
        <source>Ler Pré-Etiqueta</source>
        <translation>Leer Pre-Etiqueta</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Minha Estação</source>
        <translation>Mi Estación</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Código Produto</source>
        <translation>Código Producto</translation>
    </message>
    <message>
        <source>Mais Produzido</source>
        <translation>Más Producido</translation>
    </message>
    <message>
        <source>Caixa</source>
        <translation>Caja</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Hora</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Lote Abate</source>
        <translation>Lote Faena</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Programado</source>
        <translation>Programado</translation>
    </message>
    <message>
        <source>Produzido</source>
        <translation>Producido</translation>
    </message>
    <message>
        <source>Saldo</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Pallet</source>
        <translation>Pallet</translation>
    </message>
    <message>
        <source>&lt;F4&gt;Encerrar</source>
        <translation>&lt;F4&gt;Cerrar</translation>
    </message>
    <message>
        <source>&lt;F6&gt; Reabrir 9999999</source>
        <translation>&lt;F6&gt; Reabrir 9999999</translation>
    </message>
    <message>
        <source>Linha</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Processo</source>
        <translation>Proceso</translation>
    </message>
    <message>
        <source>Ordem Produção</source>
        <translation>Orden Producción</translation>
    </message>
    <message>
        <source>Balança</source>
        <translation>Balanza</translation>
    </message>
    <message>
        <source>Etiqueta O.P(F7)</source>
        <translation>Etiqueta O.P(F7)</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lote</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Rastreabilidade Peças</source>
        <translation>Trazabilidad Piezas</translation>
    </message>
    <message>
        <source>Produzidas</source>
        <translation>Producidas</translation>
    </message>
    <message>
        <source>Restante</source>
        <translation>Restante</translation>
    </message>
    <message>
        <source>Peças Totais</source>
        <translation>Piezas Totales</translation>
    </message>
    <message>
        <source>Peças (F3)</source>
        <translation>Piezas (F3)</translation>
    </message>
    <message>
        <source>Pesquisa Produto</source>
        <translation>Buscar Producto</translation>
    </message>
    <message>
        <source>&amp;Data Impressão</source>
        <translation>&amp;Fecha Impresión</translation>
    </message>
    <message>
        <source>&amp;Fixar</source>
        <translation>&amp;Fijar</translation>
    </message>
    <message>
        <source>Taras</source>
        <translation>Taras</translation>
    </message>
    <message>
        <source>Embalagem</source>
        <translation>Embalaje</translation>
    </message>
    <message>
        <source>Plástico</source>
        <translation>Plástico</translation>
    </message>
    <message>
        <source>Recipiente</source>
        <translation>Recipiente</translation>
    </message>
    <message>
        <source>Vara</source>
        <translation>Vara</translation>
    </message>
    <message>
        <source>Individual</source>
        <translation>Individual</translation>
    </message>
    <message>
        <source>Coletiva</source>
        <translation>Colectiva</translation>
    </message>
    <message>
        <source>Carretilha</source>
        <translation>Carretilla</translation>
    </message>
    <message>
        <source>Gancheira</source>
        <translation>Gancho</translation>
    </message>
    <message>
        <source>Lote Abate (F3)</source>
        <translation>Lote Faena (F3)</translation>
    </message>
    <message>
        <source>Número Lote</source>
        <translation>Número Lote</translation>
    </message>
    <message>
        <source>Qtd de peças</source>
        <translation>Cant. de piezas</translation>
    </message>
    <message>
        <source>Confirma (F5)</source>
        <translation>Confirma (F5)</translation>
    </message>
    <message>
        <source>Peso Bruto</source>
        <translation>Peso Bruto</translation>
    </message>
    <message>
        <source>Tara</source>
        <translation>Tara</translation>
    </message>
    <message>
        <source>Peso Líquido</source>
        <translation>Peso Neto</translation>
    </message>
    <message>
        <source>Peso Padrão</source>
        <translation>Peso Estándar</translation>
    </message>
    <message>
        <source>&amp;Peso Padrão Variável</source>
        <translation>&amp;Peso Estándar Variable</translation>
    </message>
    <message>
        <source>&amp;Pesagem Automática</source>
        <translation>&amp;Pesaje Automático</translation>
    </message>
    <message>
        <source>Registra a pesagem automaticamente assim que a balança é estabilizada</source>
        <translation>Registra el pesaje automáticamente en cuanto la balanza se estabiliza</translation>
    </message>
    <message>
        <source>&amp;Múltiplas Etiquetas</source>
        <translation>&amp;Múltiples Etiquetas</translation>
    </message>
    <message>
        <source>Confirma Impressão da Etiqueta</source>
        <translation>Confirma Impresión de la Etiqueta</translation>
    </message>
    <message>
        <source>Liga</source>
        <translation>Enciende</translation>
    </message>
    <message>
        <source>Pesagem</source>
        <translation>Pesaje</translation>
    </message>
    <message>
        <source>Realizada</source>
        <translation>Realizado</translation>
    </message>
    <message>
        <source>F1-Embutidos</source>
        <translation>F1-Embutidos</translation>
    </message>
    <message>
        <source>&lt;F1&gt; Pr&amp;odução</source>
        <translation>&lt;F1&gt; Pr&amp;oducción</translation>
    </message>
    <message>
        <source>Iniciar a Produção</source>
        <translation>Iniciar la Producción</translation>
    </message>
    <message>
        <source>&lt;F2&gt; Produto</source>
        <translation>&lt;F2&gt; Producto</translation>
    </message>
    <message>
        <source>&lt;F8&gt; Última Etq</source>
        <translation>&lt;F8&gt; Última Etq</translation>
    </message>
    <message>
        <source>Última Etiqueta</source>
        <translation>Última Etiqueta</translation>
    </message>
    <message>
        <source>&lt;F10&gt;2ª &amp;Via</source>
        <translation>&lt;F10&gt;2ª &amp;Vía</translation>
    </message>
    <message>
        <source>Imprime a Segunda Via da Etiqueta</source>
        <translation>Imprime la Segunda Vía de la Etiqueta</translation>
    </message>
    <message>
        <source>&lt;F11&gt;&amp;Estorno</source>
        <translation>&lt;F11&gt;&amp;Anulación</translation>
    </message>
    <message>
        <source>Estornar Etiqueta</source>
        <translation>Anular Etiqueta</translation>
    </message>
    <message>
        <source>&lt;Alt+F11&gt;&amp;Est. Última</source>
        <translation>&lt;Alt+F11&gt;&amp;Anul. Última</translation>
    </message>
    <message>
        <source>Estornar Última Etiqueta</source>
        <translation>Anular Última Etiqueta</translation>
    </message>
    <message>
        <source>&lt;Alt+F6&gt;Tara</source>
        <translation>&lt;Alt+F6&gt;Tara</translation>
    </message>
    <message>
        <source>Alterar Tara Recipiente</source>
        <translation>Cambiar Tara Recipiente</translation>
    </message>
    <message>
        <source>&lt;F9&gt;&amp;Voltar Lote</source>
        <translation>&lt;F9&gt;&amp;Volver Lote</translation>
    </message>
    <message>
        <source>&lt;Alt+F9&gt;&amp;Lote</source>
        <translation>&lt;Alt+F9&gt;&amp;Lote</translation>
    </message>
    <message>
        <source>Alterar o Lote</source>
        <translation>Cambiar el Lote</translation>
    </message>
    <message>
        <source>&lt;F12&gt; Parar</source>
        <translation>&lt;F12&gt; Parar</translation>
    </message>
    <message>
        <source>Parar Produção</source>
        <translation>Parar Producción</translation>
    </message>
    <message>
        <source>Caixa estornada</source>
        <translation>Caja anulada</translation>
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
<context>
    <name>zelor::mensagens</name>
    <message>
        <source>Aguarde: etiquetas ainda em impressão. A tela fecha quando a última terminar.</source>
        <translation>Espere: todavía se están imprimiendo etiquetas. La pantalla se cierra cuando termine la última.</translation>
    </message>
    <message>
        <source>Banco de dados: conectado</source>
        <translation>Base de datos: conectada</translation>
    </message>
    <message>
        <source>Banco de dados: conexão perdida, reconectando...</source>
        <translation>Base de datos: conexión perdida, reconectando...</translation>
    </message>
    <message>
        <source>Impressora: pronta</source>
        <translation>Impresora: lista</translation>
    </message>
    <message>
        <source>Impressora com falha: %1</source>
        <translation>Impresora con falla: %1</translation>
    </message>
    <message>
        <source>Impressora: etiqueta enviada; a impressora não informa seu estado</source>
        <translation>Impresora: etiqueta enviada; la impresora no informa su estado</translation>
    </message>
    <message>
        <source>Impressora: etiqueta não confirmada (%1)</source>
        <translation>Impresora: etiqueta no confirmada (%1)</translation>
    </message>
    <message>
        <source>Impressora: a etiqueta da caixa %1 foi enviada sem verificação (a impressora não responde ao pedido de estado)</source>
        <translation>Impresora: la etiqueta de la caja %1 se envió sin verificación (la impresora no responde a la consulta de estado)</translation>
    </message>
    <message>
        <source>O arquivo %1 não tem conteúdo no banco de dados</source>
        <translation>El archivo %1 no tiene contenido en la base de datos</translation>
    </message>
    <message>
        <source>ENVIADO: Arquivo %1 enviado à impressora, mas o registro do envio falhou: %2</source>
        <translation>ENVIADO: Archivo %1 enviado a la impresora, pero el registro del envío falló: %2</translation>
    </message>
    <message>
        <source>Enviado; registro do envio não gravado</source>
        <translation>Enviado; registro del envío no grabado</translation>
    </message>
    <message>
        <source>Aguarde: o arquivo %1 ainda está sendo enviado. A tela fecha quando o envio terminar.</source>
        <translation>Espere: el archivo %1 todavía se está enviando. La pantalla se cierra cuando termine el envío.</translation>
    </message>
    <message>
        <source>Informe o operador e a senha do banco de dados:</source>
        <translation>Informe el operador y la contraseña de la base de datos:</translation>
    </message>
    <message>
        <source>Operador:</source>
        <translation>Operador:</translation>
    </message>
    <message>
        <source>Senha:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Usuário ou senha não conferem (usuário &quot;%1&quot;) pela terceira vez; chame o TI.</source>
        <translation>Usuario o contraseña no coinciden (usuario &quot;%1&quot;) por tercera vez; llame a TI.</translation>
    </message>
    <message>
        <source>Configurar</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>Nenhuma</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Par</source>
        <translation>Par</translation>
    </message>
    <message>
        <source>Ímpar</source>
        <translation>Impar</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>Espaço</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Nenhum</source>
        <translation>Ninguno</translation>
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
        <translation>Puerto de Impresión</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Confirma a Porta de Impressão</source>
        <translation>Confirma el Puerto de Impresión</translation>
    </message>
    <message>
        <source>Porta</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Velocidade</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Bits de dados</source>
        <translation>Bits de datos</translation>
    </message>
    <message>
        <source>Paridade</source>
        <translation>Paridad</translation>
    </message>
    <message>
        <source>Bits de parada</source>
        <translation>Bits de parada</translation>
    </message>
    <message>
        <source>Controle de fluxo</source>
        <translation>Control de flujo</translation>
    </message>
    <message>
        <source>&lt;F4&gt; &amp;Cancel</source>
        <translation>&lt;F4&gt; &amp;Cancelar</translation>
    </message>
    <message>
        <source>&lt;F5&gt; &amp;OK</source>
        <translation>&lt;F5&gt; &amp;OK</translation>
    </message>
    <message>
        <source>&lt;F8&gt; Configurar</source>
        <translation>&lt;F8&gt; Configurar</translation>
    </message>
    <message>
        <source>A Etiqueta %1 deverá ser estornada pela origem %2!</source>
        <translation>¡La Etiqueta %1 deberá ser anulada por el origen %2!</translation>
    </message>
    <message>
        <source>A Etiqueta %1 deverá ser estornada pelo Miúdos!</source>
        <translation>¡La Etiqueta %1 deberá ser anulada por Menudencias!</translation>
    </message>
    <message>
        <source>A Etiqueta %1 deverá ser estornada pela Desossa!</source>
        <translation>¡La Etiqueta %1 deberá ser anulada por Deshuesado!</translation>
    </message>
    <message>
        <source>A Etiqueta %1 deverá ser estornada pelo Embutidos!</source>
        <translation>¡La Etiqueta %1 deberá ser anulada por Embutidos!</translation>
    </message>
    <message>
        <source>A Etiqueta %1 deverá ser estornada pelo Industrializados!</source>
        <translation>¡La Etiqueta %1 deberá ser anulada por Industrializados!</translation>
    </message>
    <message>
        <source>A Etiqueta %1 deverá ser estornada pelo Tendal!</source>
        <translation>¡La Etiqueta %1 deberá ser anulada por Tendal!</translation>
    </message>
    <message>
        <source>A Etiqueta %1 já foi Expedida!</source>
        <translation>¡La Etiqueta %1 ya fue Expedida!</translation>
    </message>
    <message>
        <source>A Etiqueta %1 já passou pelo Estorno!</source>
        <translation>¡La Etiqueta %1 ya fue Anulada!</translation>
    </message>
    <message>
        <source>A Ordem de Produção %1 já foi encerrada.</source>
        <translation>La Orden de Producción %1 ya fue cerrada.</translation>
    </message>
    <message>
        <source>A quantidade permitida de 2° Via para etiqueta &quot;%1&quot; foi atingida. Limite: %2</source>
        <translation>Se alcanzó la cantidad permitida de 2ª Vía para la etiqueta &quot;%1&quot;. Límite: %2</translation>
    </message>
    <message>
        <source>ATENÇÃO: Não foi encontrada a última etiqueta para esta Estação de Trabalho ou esta O.P! </source>
        <translation>ATENCIÓN: ¡No se encontró la última etiqueta para esta Estación de Trabajo o esta O.P.! </translation>
    </message>
    <message>
        <source>ATENÇÃO: Não foi possível estornar a útlima etiqueta produzida.
A mesma ultrapassou o limite de %1 segundos parametrizados. Data Produção Etiqueta: %2!</source>
        <translation>ATENCIÓN: No fue posible anular la última etiqueta producida.
La misma superó el límite de %1 segundos parametrizados. Fecha Producción Etiqueta: %2!</translation>
    </message>
    <message>
        <source>ATENÇÃO: É necessário configurar a permissão de Estorno Produção para o usuário: em Parâmetros Módulo Produção -&gt; Aba Permissões -&gt; Aba Estorno Produção.</source>
        <translation>ATENCIÓN: Es necesario configurar el permiso de Anulación Producción para el usuario: en Parámetros Módulo Producción -&gt; Pestaña Permisos -&gt; Pestaña Anulación Producción.</translation>
    </message>
    <message>
        <source>ATENÇÃO: É necessário configurar nos parâmetros da produção o motivo do estorno!</source>
        <translation>ATENCIÓN: ¡Es necesario configurar en los parámetros de producción el motivo de anulación!</translation>
    </message>
    <message>
        <source>Atenção! Essa etiqueta pertence ao Pallet %1 já finalizado, caso confirme a operação uma nova Etiqueta de Pallet será impressa!</source>
        <translation>¡Atención! Esta etiqueta pertenece al Pallet %1 ya finalizado; si confirma la operación se imprimirá una nueva Etiqueta de Pallet.</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Data de Produção</source>
        <translation>Fecha de Producción</translation>
    </message>
    <message>
        <source>Deseja estornar a última pesagem?</source>
        <translation>¿Desea anular el último pesaje?</translation>
    </message>
    <message>
        <source>Detalhes da Etiqueta</source>
        <translation>Detalles de la Etiqueta</translation>
    </message>
    <message>
        <source>Estorno de Etiqueta realizado com sucesso!</source>
        <translation>¡Anulación de Etiqueta realizada con éxito!</translation>
    </message>
    <message>
        <source>Estorno de Etiqueta</source>
        <translation>Anulación de Etiqueta</translation>
    </message>
    <message>
        <source>Estorno encaminhado para aprovação!</source>
        <translation>¡Anulación enviada para aprobación!</translation>
    </message>
    <message>
        <source>Etiqueta Inexistente!</source>
        <translation>¡Etiqueta Inexistente!</translation>
    </message>
    <message>
        <source>Etiqueta &quot;%1&quot; não localizada !</source>
        <translation>¡Etiqueta &quot;%1&quot; no encontrada!</translation>
    </message>
    <message>
        <source>Etiqueta está Cancelada!</source>
        <translation>¡La Etiqueta está Cancelada!</translation>
    </message>
    <message>
        <source>Etiqueta</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Forma de Entrada</source>
        <translation>Forma de Entrada</translation>
    </message>
    <message>
        <source>ID Pré-Etiqueta</source>
        <translation>ID Pre-Etiqueta</translation>
    </message>
    <message>
        <source>Informe o Número da Etiqueta....</source>
        <translation>Informe el Número de la Etiqueta....</translation>
    </message>
    <message>
        <source>Layout (%1) encontra-se Inativo! Alterar o layout do Produto Origem para prosseguir com a copia!</source>
        <translation>¡El Layout (%1) está Inactivo! Cambie el layout del Producto Origen para continuar con la copia!</translation>
    </message>
    <message>
        <source>Layout (%1) encontra-se Inativo! Alterar o layout do Produto Origem para prosseguir com a cópia! [%2]</source>
        <translation>¡El Layout (%1) está Inactivo! Cambie el layout del Producto Origen para continuar con la copia! [%2]</translation>
    </message>
    <message>
        <source>Leitor</source>
        <translation>Lector</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lote</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Motivo Estorno</source>
        <translation>Motivo Anulación</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Número de Etiqueta inexistente !</source>
        <translation>¡Número de Etiqueta inexistente!</translation>
    </message>
    <message>
        <source>Número de Etiqueta inexistente ou já expedida!
Caso a etiqueta for expedida, utilize a reimpressão.</source>
        <translation>¡Número de Etiqueta inexistente o ya expedida!
Si la etiqueta fue expedida, utilice la reimpresión.</translation>
    </message>
    <message>
        <source>Número de Etiqueta inexistente! [%1]</source>
        <translation>¡Número de Etiqueta inexistente! [%1]</translation>
    </message>
    <message>
        <source>Número de Etiqueta inexistente!</source>
        <translation>¡Número de Etiqueta inexistente!</translation>
    </message>
    <message>
        <source>Número de Série</source>
        <translation>Número de Serie</translation>
    </message>
    <message>
        <source>O Motivo de Estorno informado(%1) não foi encontrado!</source>
        <translation>¡El Motivo de Anulación informado(%1) no fue encontrado!</translation>
    </message>
    <message>
        <source>Operação não permitida! Tipo Etiqueta não informado no cadastro de Materiais, na Aba Geral!</source>
        <translation>¡Operación no permitida! Tipo Etiqueta no informado en el registro de Materiales, en la Pestaña General!</translation>
    </message>
    <message>
        <source>Operação não permitida! Última etiqueta gerada através da Pré-Etiqueta. Utilize o botão &quot;Estorno&quot; !</source>
        <translation>¡Operación no permitida! Última etiqueta generada a través de la Pre-Etiqueta. Utilice el botón &quot;Anulación&quot;!</translation>
    </message>
    <message>
        <source>Peso Bruto</source>
        <translation>Peso Bruto</translation>
    </message>
    <message>
        <source>Peso Líquido</source>
        <translation>Peso Neto</translation>
    </message>
    <message>
        <source>Produto inválido ou com caixas já expedidas!
Caso as caixas forem expedidas, utilize a reimpressão.</source>
        <translation>¡Producto inválido o con cajas ya expedidas!
Si las cajas fueron expedidas, utilice la reimpresión.</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Pré-Etiqueta</source>
        <translation>Pre-Etiqueta</translation>
    </message>
    <message>
        <source>Pré-etiqueta não possui produção relacionada!</source>
        <translation>¡La pre-etiqueta no tiene producción relacionada!</translation>
    </message>
    <message>
        <source>Pré-etiqueta não possui produção relacionada.!</source>
        <translation>¡La pre-etiqueta no tiene producción relacionada.!</translation>
    </message>
    <message>
        <source>A porta de impressão não foi selecionada!</source>
        <translation>¡No se seleccionó el puerto de impresión!</translation>
    </message>
    <message>
        <source>Não foi possível ler o arquivo %1.</source>
        <translation>No fue posible leer el archivo %1.</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo %1.</source>
        <translation>No fue posible grabar el archivo %1.</translation>
    </message>
    <message>
        <source>Selecionar Arquivos</source>
        <translation>Seleccionar Archivos</translation>
    </message>
    <message>
        <source>&amp;Enviar</source>
        <translation>&amp;Enviar</translation>
    </message>
    <message>
        <source>Envia .GRF para a Impressora</source>
        <translation>Envía .GRF a la Impresora</translation>
    </message>
    <message>
        <source>Arquivo GRF</source>
        <translation>Archivo GRF</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Pacote</source>
        <translation>Paquete</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>É Necessário selecionar ao menos um arquivo!</source>
        <translation>¡Es necesario seleccionar al menos un archivo!</translation>
    </message>
    <message>
        <source>Falhou</source>
        <translation>Falló</translation>
    </message>
    <message>
        <source>Porta inválida! (%1)</source>
        <translation>¡Puerto inválido! (%1)</translation>
    </message>
    <message>
        <source>FALHA: %1. Arquivo %2</source>
        <translation>FALLA: %1. Archivo %2</translation>
    </message>
    <message>
        <source>SUCESSO: Arquivo %1 OK!</source>
        <translation>ÉXITO: ¡Archivo %1 OK!</translation>
    </message>
    <message>
        <source>Enviado com sucesso!</source>
        <translation>¡Enviado con éxito!</translation>
    </message>
    <message>
        <source>FALHA: Acesso Negado. Arquivo %1</source>
        <translation>FALLA: Acceso Denegado. Archivo %1</translation>
    </message>
    <message>
        <source>Procedimento de Envio concluído com falhas, verifique e tente novamente!</source>
        <translation>¡Procedimiento de Envío concluido con fallas, verifique e intente nuevamente!</translation>
    </message>
    <message>
        <source>Procedimento de Envio concluído!</source>
        <translation>¡Procedimiento de Envío concluido!</translation>
    </message>
    <message>
        <source>Selecionar Pacotes GRF</source>
        <translation>Seleccionar Paquetes GRF</translation>
    </message>
    <message>
        <source>&amp;Arquivos</source>
        <translation>&amp;Archivos</translation>
    </message>
    <message>
        <source>&amp;Porta</source>
        <translation>&amp;Puerto</translation>
    </message>
    <message>
        <source>Porta Impressora</source>
        <translation>Puerto Impresora</translation>
    </message>
    <message>
        <source>Código Pacote</source>
        <translation>Código Paquete</translation>
    </message>
    <message>
        <source>Descrição Pacote</source>
        <translation>Descripción Paquete</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Seleccionar Todos</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Desmarcar Todos</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invertir Selección</translation>
    </message>
    <message>
        <source>Pacotes</source>
        <translation>Paquetes</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Diseño</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Layouts Utilizados</source>
        <translation>Diseños Utilizados</translation>
    </message>
    <message>
        <source>É Necessário selecionar ao menos um pacote com arquivo!</source>
        <translation>¡Es necesario seleccionar al menos un paquete con archivo!</translation>
    </message>
    <message>
        <source>Saldo Produção</source>
        <translation>Saldo Producción</translation>
    </message>
    <message>
        <source>Ordem de Produção</source>
        <translation>Orden de Producción</translation>
    </message>
    <message>
        <source>Contrato</source>
        <translation>Contrato</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Quantidade Estimada</source>
        <translation>Cantidad Estimada</translation>
    </message>
    <message>
        <source>Produzida</source>
        <translation>Producida</translation>
    </message>
    <message>
        <source>Falta Produzir</source>
        <translation>Falta Producir</translation>
    </message>
    <message>
        <source>&amp;Logoff</source>
        <translation>&amp;Cerrar sesión</translation>
    </message>
    <message>
        <source>Logoff na aplicação</source>
        <translation>Cerrar sesión en la aplicación</translation>
    </message>
    <message>
        <source>Controle Parada Produção</source>
        <translation>Control Parada Producción</translation>
    </message>
    <message>
        <source>&amp;Voltar</source>
        <translation>&amp;Volver</translation>
    </message>
    <message>
        <source>Estação de Trabalho Parada</source>
        <translation>Estación de Trabajo Parada</translation>
    </message>
    <message>
        <source>Parado desde</source>
        <translation>Parado desde</translation>
    </message>
    <message>
        <source>Linha de Produção</source>
        <translation>Línea de Producción</translation>
    </message>
    <message>
        <source>Estação de Trabalho</source>
        <translation>Estación de Trabajo</translation>
    </message>
    <message>
        <source>Operador</source>
        <translation>Operador</translation>
    </message>
    <message>
        <source>ATENÇÃO! Não existe Ordem de Produção Ativa.</source>
        <translation>¡ATENCIÓN! No existe Orden de Producción Activa.</translation>
    </message>
    <message>
        <source>Erro na inserção da Parada!</source>
        <translation>¡Error al insertar la Parada!</translation>
    </message>
    <message>
        <source>ATENÇÃO! É obrigatório informar o motivo da parada!</source>
        <translation>¡ATENCIÓN! ¡Es obligatorio informar el motivo de la parada!</translation>
    </message>
    <message>
        <source>Erro ao gravar o motivo da parada!</source>
        <translation>¡Error al grabar el motivo de la parada!</translation>
    </message>
    <message>
        <source>Confirma o Logoff da Aplicação?</source>
        <translation>¿Confirma el cierre de sesión de la Aplicación?</translation>
    </message>
    <message>
        <source>Etiquetas : 1 de %1</source>
        <translation>Etiquetas : 1 de %1</translation>
    </message>
    <message>
        <source>A quantidade máxima de etiquetas múltiplas não pode exceder o valor de %1!</source>
        <translation>¡La cantidad máxima de etiquetas múltiples no puede exceder el valor de %1!</translation>
    </message>
    <message>
        <source>Etiquetas Impressas: %1 de %2</source>
        <translation>Etiquetas Impresas: %1 de %2</translation>
    </message>
    <message>
        <source>Informe a Quantidade de Etiquetas.....</source>
        <translation>Informe la Cantidad de Etiquetas.....</translation>
    </message>
    <message>
        <source>&amp;Imprimir</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancela</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Sair do programa</source>
        <translation>Salir del programa</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Segunda Via</source>
        <translation>Segunda Vía</translation>
    </message>
    <message>
        <source>Tara</source>
        <translation>Tara</translation>
    </message>
    <message>
        <source>Usuário sem permissão para Reimprimir Etiquetas! Verificar permissões no cadastro de Funcionários, aba &quot;Produção&quot;!</source>
        <translation>¡Usuario sin permiso para Reimprimir Etiquetas! Verifique los permisos en el registro de Empleados, pestaña &quot;Producción&quot;!</translation>
    </message>
    <message>
        <source>Usuário sem permissão para emitir segunda via de etiqueta! Verifique as permissões no cadastro de funcionário!</source>
        <translation>¡Usuario sin permiso para emitir segunda vía de etiqueta! ¡Verifique los permisos en el registro de empleado!</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>
Última ocorrência: %1</source>
        <translation>
Última ocurrencia: %1</translation>
    </message>
    <message>
        <source>É necessário informar o motivo do Estorno!</source>
        <translation>¡Es necesario informar el motivo de la Anulación!</translation>
    </message>
    <message>
        <source>É necessário informar o motivo!</source>
        <translation>¡Es necesario informar el motivo!</translation>
    </message>
    <message>
        <source>A quantidade máxima de etiquetas múltiplas não pode exceder o valor de %1!
Este parâmetro está definido na guia Etiquetas.</source>
        <translation>¡La cantidad máxima de etiquetas múltiples no puede exceder el valor de %1!
Este parámetro está definido en la pestaña Etiquetas.</translation>
    </message>
    <message>
        <source>Processo em andamento !!!

Aguarde o encerramento</source>
        <translation>¡¡¡Proceso en curso !!!

Aguarde la finalización</translation>
    </message>
    <message>
        <source>Informe a quantidade de Etiquetas!</source>
        <translation>¡Informe la cantidad de Etiquetas!</translation>
    </message>
    <message>
        <source>Processando Impressão de Etiquetas...</source>
        <translation>Procesando Impresión de Etiquetas...</translation>
    </message>
    <message>
        <source>Processo Cancelado</source>
        <translation>Proceso Cancelado</translation>
    </message>
    <message>
        <source>O usuário &quot;%1&quot; não possui permissão para alterar o lote!</source>
        <translation>¡El usuario &quot;%1&quot; no tiene permiso para cambiar el lote!</translation>
    </message>
    <message>
        <source>Lote inexistente ou não permitido para o usuário! Verifique se está cadastrado nos lotes de produção ou se o usuário possui permissão para o mesmo!</source>
        <translation>¡Lote inexistente o no permitido para el usuario! ¡Verifique si está registrado en los lotes de producción o si el usuario tiene permiso para el mismo!</translation>
    </message>
    <message>
        <source>O Lote não pode ser definitivo porque ainda não foi localizada a Ordem de Produção!</source>
        <translation>¡El Lote no puede ser definitivo porque aún no se localizó la Orden de Producción!</translation>
    </message>
    <message>
        <source>Lote inválido ou não permitido para o usuário!</source>
        <translation>¡Lote inválido o no permitido para el usuario!</translation>
    </message>
    <message>
        <source>Lote de Abate %1 não informado na Matéria-Prima da OP!</source>
        <translation>¡Lote de Faena %1 no informado en la Materia Prima de la OP!</translation>
    </message>
    <message>
        <source>É necessário Informar a Quantidade de Peças!</source>
        <translation>¡Es necesario informar la Cantidad de Piezas!</translation>
    </message>
    <message>
        <source>É necessário Informar Lote Abate e a Quantidade de Peças!</source>
        <translation>¡Es necesario informar el Lote de Faena y la Cantidad de Piezas!</translation>
    </message>
    <message>
        <source>&lt;F6&gt; Reabrir %1</source>
        <translation>&lt;F6&gt; Reabrir %1</translation>
    </message>
    <message>
        <source>O Layout (%1) encontra-se inativo! Por favor, verifique! </source>
        <translation>¡El Layout (%1) está inactivo! ¡Por favor, verifique! </translation>
    </message>
    <message>
        <source>Atenção! Não é possível encerrar um pallet que ainda não começou a ser produzido!</source>
        <translation>¡Atención! ¡No es posible cerrar un pallet que aún no comenzó a producirse!</translation>
    </message>
    <message>
        <source>Deseja encerrar o Pallet: %1 e emitir a etiqueta do mesmo?</source>
        <translation>¿Desea cerrar el Pallet: %1 y emitir su etiqueta?</translation>
    </message>
    <message>
        <source>Deseja reabrir o Pallet: %1 ?</source>
        <translation>¿Desea reabrir el Pallet: %1 ?</translation>
    </message>
    <message>
        <source>O Pallet %1 já recebeu caixas e não pode ser descartado!</source>
        <translation>¡El Pallet %1 ya recibió cajas y no puede descartarse!</translation>
    </message>
    <message>
        <source>&amp;Confirmar</source>
        <translation>&amp;Confirmar</translation>
    </message>
    <message>
        <source>A leitura da Pré-Etiqueta não foi realizada.</source>
        <translation>No se realizó la lectura de la preetiqueta.</translation>
    </message>
    <message>
        <source>A leitura da etiqueta de quantidade de peças não foi realizada.</source>
        <translation>No se realizó la lectura de la etiqueta de cantidad de piezas.</translation>
    </message>
    <message>
        <source>A quantidade de peças não pode ser zero.</source>
        <translation>La cantidad de piezas no puede ser cero.</translation>
    </message>
    <message>
        <source>Atenção! Pesagem não esta ativa! </source>
        <translation>¡Atención! ¡El pesaje no está activo! </translation>
    </message>
    <message>
        <source>Cancela&amp;r</source>
        <translation>Cancela&amp;r</translation>
    </message>
    <message>
        <source>Código de Barras Inválido, deverá possuir 22 posições!</source>
        <translation>¡Código de barras inválido, debe tener 22 posiciones!</translation>
    </message>
    <message>
        <source>ERROR_0004: Código não gerado no encaixotamento (Caixa não existe)</source>
        <translation>ERROR_0004: Código no generado en el encajonado (La caja no existe)</translation>
    </message>
    <message>
        <source>ERROR_0005: Código com etiqueta de caixa gerada (Caixa já utilizada)</source>
        <translation>ERROR_0005: Código con etiqueta de caja generada (Caja ya utilizada)</translation>
    </message>
    <message>
        <source>Etiqueta Interna não encontrada!</source>
        <translation>¡Etiqueta interna no encontrada!</translation>
    </message>
    <message>
        <source>Etiqueta Lida não pertence a ordem de Produção Selecionada !</source>
        <translation>¡La etiqueta leída no pertenece a la orden de producción seleccionada !</translation>
    </message>
    <message>
        <source>Etiqueta interna já foi lida já na montagem da caixa ( %1)!</source>
        <translation>¡La etiqueta interna ya fue leída en el armado de la caja ( %1)!</translation>
    </message>
    <message>
        <source>Etiqueta já Lida!</source>
        <translation>¡Etiqueta ya leída!</translation>
    </message>
    <message>
        <source>Leitura de Pré-Etiqueta</source>
        <translation>Lectura de Preetiqueta</translation>
    </message>
    <message>
        <source>Operação não permitida! Essa etiqueta ainda não foi apontada no Controle de Coleta de Amostra!</source>
        <translation>¡Operación no permitida! ¡Esta etiqueta aún no fue registrada en el Control de Recolección de Muestras!</translation>
    </message>
    <message>
        <source>Operação não permitida! Pré Etiqueta pertente a OP </source>
        <translation>¡Operación no permitida! La preetiqueta pertenece a la OP </translation>
    </message>
    <message>
        <source>Produto não localizado. Verifique o código GTIN-13 informado.</source>
        <translation>Producto no encontrado. Verifique el código GTIN-13 informado.</translation>
    </message>
    <message>
        <source>Quantidade Peças</source>
        <translation>Cantidad de Piezas</translation>
    </message>
    <message>
        <source>&amp;ESC - Cancela</source>
        <translation>&amp;ESC - Cancela</translation>
    </message>
    <message>
        <source>&amp;F5 - OK</source>
        <translation>&amp;F5 - OK</translation>
    </message>
    <message>
        <source>Código de Barras</source>
        <translation>Código de Barras</translation>
    </message>
    <message>
        <source>Etiqueta </source>
        <translation>Etiqueta </translation>
    </message>
    <message>
        <source>Etiquetas Lidas</source>
        <translation>Etiquetas Leídas</translation>
    </message>
    <message>
        <source>Lidas</source>
        <translation>Leídas</translation>
    </message>
    <message>
        <source>Erro na Rotina de Pesagem Genérica. Erro:</source>
        <translation>Error en la Rutina de Pesaje Genérica. Error:</translation>
    </message>
    <message>
        <source>Não foi possível ler o arquivo da balança &quot;%1&quot;: %2</source>
        <translation>No fue posible leer el archivo de la balanza &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Operação não permitida!</source>
        <translation>¡Operación no permitida!</translation>
    </message>
    <message>
        <source>Informe o produto que será produzido.</source>
        <translation>Informe el producto que será producido.</translation>
    </message>
    <message>
        <source>A quantidade de peças informada está fora do intervalo configurado em Programação de Produção - Detalhes Programação de Produção - Aba - Produtos a Produzir (%1 a %2) !</source>
        <translation>¡La cantidad de piezas informada está fuera del intervalo configurado en Programación de Producción - Detalles Programación de Producción - Pestaña - Productos a Producir (%1 a %2)!</translation>
    </message>
    <message>
        <source>Última etiqueta impressa. Clique para ampliar.</source>
        <translation>Última etiqueta impresa. Haga clic para ampliar.</translation>
    </message>
    <message>
        <source>Etiqueta não impressa: o que seria impresso. Clique para ampliar.</source>
        <translation>Etiqueta no impresa: lo que se imprimiría. Haga clic para ampliar.</translation>
    </message>
    <message>
        <source>Última etiqueta impressa</source>
        <translation>Última etiqueta impresa</translation>
    </message>
    <message>
        <source>Etiqueta não impressa: o que seria impresso</source>
        <translation>Etiqueta no impresa: lo que se imprimiría</translation>
    </message>
    <message>
        <source>Código de barras GS1 inválido: o texto não começa com um identificador de aplicação entre parênteses.</source>
        <translation>Código de barras GS1 inválido: el texto no empieza con un identificador de aplicación entre paréntesis.</translation>
    </message>
    <message>
        <source>Código de barras GS1 inválido: identificador de aplicação sem parênteses depois de %1.</source>
        <translation>Código de barras GS1 inválido: identificador de aplicación sin paréntesis después de %1.</translation>
    </message>
    <message>
        <source>Código de barras GS1 inválido: nenhum identificador de aplicação.</source>
        <translation>Código de barras GS1 inválido: ningún identificador de aplicación.</translation>
    </message>
    <message>
        <source>Código de barras GS1 inválido: identificador de aplicação %1 desconhecido.</source>
        <translation>Código de barras GS1 inválido: identificador de aplicación %1 desconocido.</translation>
    </message>
    <message>
        <source>Código de barras GS1 inválido: o identificador %1 está sem dados.</source>
        <translation>Código de barras GS1 inválido: el identificador %1 no tiene datos.</translation>
    </message>
    <message>
        <source>Código de barras GS1 inválido: o identificador %1 exige %2 caracteres e tem %3.</source>
        <translation>Código de barras GS1 inválido: el identificador %1 exige %2 caracteres y tiene %3.</translation>
    </message>
    <message>
        <source>Código de barras GS1 inválido: o identificador %1 aceita de %2 a %3 caracteres e tem %4.</source>
        <translation>Código de barras GS1 inválido: el identificador %1 acepta de %2 a %3 caracteres y tiene %4.</translation>
    </message>
    <message>
        <source>Código de barras GS1 inválido: o identificador %1 aceita só algarismos (%2).</source>
        <translation>Código de barras GS1 inválido: el identificador %1 acepta solo dígitos (%2).</translation>
    </message>
    <message>
        <source>Código de barras GS1 inválido: o identificador %1 tem caracteres não permitidos (%2).</source>
        <translation>Código de barras GS1 inválido: el identificador %1 tiene caracteres no permitidos (%2).</translation>
    </message>
    <message>
        <source>Código de barras GS1 inválido: o dígito verificador do identificador %1 está errado (%2; o certo é %3).</source>
        <translation>Código de barras GS1 inválido: el dígito verificador del identificador %1 es incorrecto (%2; el correcto es %3).</translation>
    </message>
    <message>
        <source>Código de barras GS1 inválido: a data do identificador %1 não é uma data AAMMDD (%2).</source>
        <translation>Código de barras GS1 inválido: la fecha del identificador %1 no es una fecha AAMMDD (%2).</translation>
    </message>
    <message>
        <source>sem papel</source>
        <translation>sin papel</translation>
    </message>
    <message>
        <source>sem fita</source>
        <translation>sin cinta</translation>
    </message>
    <message>
        <source>com a cabeça de impressão aberta</source>
        <translation>con el cabezal de impresión abierto</translation>
    </message>
    <message>
        <source>pausada</source>
        <translation>en pausa</translation>
    </message>
    <message>
        <source>com o buffer de recepção cheio</source>
        <translation>con el búfer de recepción lleno</translation>
    </message>
    <message>
        <source>a impressora %1 não respondeu à consulta de estado depois da etiqueta</source>
        <translation>la impresora %1 no respondió a la consulta de estado después de la etiqueta</translation>
    </message>
    <message>
        <source>a impressora %1 está %2</source>
        <translation>la impresora %1 está %2</translation>
    </message>
    <message>
        <source>a impressora %1 ainda não leu a etiqueta</source>
        <translation>la impresora %1 todavía no leyó la etiqueta</translation>
    </message>
    <message>
        <source>A impressora %1 está %2: a etiqueta não foi enviada.</source>
        <translation>La impresora %1 está %2: la etiqueta no fue enviada.</translation>
    </message>
    <message>
        <source>A impressora não confirmou a etiqueta (%1): ela pode ter sido impressa ou não.</source>
        <translation>La impresora no confirmó la etiqueta (%1): puede haber sido impresa o no.</translation>
    </message>
    <message>
        <source>A impressora não confirmou a etiqueta da caixa %1 (%2): ela pode ter sido impressa ou não. A caixa continua gravada; se a etiqueta não saiu, imprima-a de novo pela última etiqueta ou pela segunda via.</source>
        <translation>La impresora no confirmó la etiqueta de la caja %1 (%2): puede haber sido impresa o no. La caja sigue grabada; si la etiqueta no salió, imprímala de nuevo por la última etiqueta o por la segunda vía.</translation>
    </message>
    <message>
        <source>É necessário informar as etiquetas Internas &lt;F3&gt; </source>
        <translation>Es necesario informar las etiquetas Internas &lt;F3&gt; </translation>
    </message>
    <message>
        <source>É necessário confirmar os Lotes &lt;F3&gt; </source>
        <translation>Es necesario confirmar los Lotes &lt;F3&gt; </translation>
    </message>
    <message>
        <source>Ordem de Produção inválida!
Verifique se a OP existe e foi iniciada pelo controle de Produção</source>
        <translation>¡Orden de Producción inválida!
Verifique si la OP existe y fue iniciada por el control de Producción</translation>
    </message>
    <message>
        <source>Peso Líquido inválido!
Verifique o peso para não ser negativo</source>
        <translation>¡Peso Neto inválido!
Verifique que el peso no sea negativo</translation>
    </message>
    <message>
        <source>É Necessário ler a Pré-Etiqueta!</source>
        <translation>¡Es Necesario leer la Pre-Etiqueta!</translation>
    </message>
    <message>
        <source>É necessário parametrizar &quot;Dias Limite de Produção&quot; no cadastro de parâmetro de produção, aba Pesagem Desossa</source>
        <translation>Es necesario configurar &quot;Días Límite de Producción&quot; en el registro de parámetros de producción, pestaña Pesaje Deshuese</translation>
    </message>
    <message>
        <source>Data de Impressão não permitida! 
São válidas apenas datas entre %1 e %2 conforme limite de %3 dias configurado nos parametros de produção, aba Pesagem Desossa!</source>
        <translation>¡Fecha de Impresión no permitida! 
Solo son válidas fechas entre %1 y %2 según el límite de %3 días configurado en los parámetros de producción, pestaña Pesaje Deshuese!</translation>
    </message>
    <message>
        <source>Peso Líquido Inválido
Deve estar entre %1 Kg e %2 Kg !</source>
        <translation>Peso Neto Inválido
¡Debe estar entre %1 Kg y %2 Kg !</translation>
    </message>
    <message>
        <source>Senha do usuário &quot;%1&quot; no banco de dados:</source>
        <translation>Contraseña del usuario &quot;%1&quot; en la base de datos:</translation>
    </message>
    <message>
        <source>O servidor do banco de dados não respondeu ou recusou a conexão. Confira se ele está ligado e se a rede desta estação chega a ele; se continuar, chame o TI.</source>
        <translation>El servidor de la base de datos no respondió o rechazó la conexión. Verifique que esté encendido y que la red de esta estación llegue a él; si continúa, llame a TI.</translation>
    </message>
    <message>
        <source>Não foi possível conectar ao banco de dados; chame o TI.</source>
        <translation>No fue posible conectarse a la base de datos; llame a TI.</translation>
    </message>
    <message>
        <source>O banco de dados &quot;%1&quot; não existe neste servidor. Confira a configuração da estação; se continuar, chame o TI.</source>
        <translation>La base de datos &quot;%1&quot; no existe en este servidor. Verifique la configuración de la estación; si continúa, llame a TI.</translation>
    </message>
    <message>
        <source>O banco de dados pede a senha do usuário &quot;%1&quot; e nenhuma foi informada. Informe a senha; se continuar, chame o TI.</source>
        <translation>La base de datos pide la contraseña del usuario &quot;%1&quot; y no se informó ninguna. Informe la contraseña; si continúa, llame a TI.</translation>
    </message>
    <message>
        <source>Usuário ou senha não conferem (usuário &quot;%1&quot;). Confira a senha e tente de novo; se continuar, chame o TI.</source>
        <translation>Usuario o contraseña no coinciden (usuario &quot;%1&quot;). Verifique la contraseña e intente de nuevo; si continúa, llame a TI.</translation>
    </message>
    <message>
        <source>O banco de dados &quot;%1&quot; não tem o sistema da estação instalado. Instale o esquema (scripts/install-schema.sh) ou confira o banco na configuração da estação; se continuar, chame o TI.</source>
        <translation>La base de datos &quot;%1&quot; no tiene el sistema de la estación instalado. Instale el esquema (scripts/install-schema.sh) o verifique la base de datos en la configuración de la estación; si continúa, llame a TI.</translation>
    </message>
    <message>
        <source>O usuário &quot;%1&quot; não tem permissão de usar o sistema. Peça ao TI que o inclua no papel zelor_user.</source>
        <translation>El usuario &quot;%1&quot; no tiene permiso para usar el sistema. Pida a TI que lo incluya en el rol zelor_user.</translation>
    </message>
    <message>
        <source>O banco de dados demorou demais para responder. Tente de novo; se continuar, chame o TI.</source>
        <translation>La base de datos tardó demasiado en responder. Intente de nuevo; si continúa, llame a TI.</translation>
    </message>
    <message>
        <source>O banco de dados recusou a preparação da sessão. Chame o TI com o detalhe desta mensagem.</source>
        <translation>La base de datos rechazó la preparación de la sesión. Llame a TI con el detalle de este mensaje.</translation>
    </message>
    <message>
        <source>A empresa %1 não está cadastrada neste banco de dados. Confira a empresa na configuração da estação; se continuar, chame o TI.</source>
        <translation>La empresa %1 no está registrada en esta base de datos. Verifique la empresa en la configuración de la estación; si continúa, llame a TI.</translation>
    </message>
    <message>
        <source>O programa da estação está incompleto ou danificado; chame o TI.</source>
        <translation>El programa de la estación está incompleto o dañado; llame a TI.</translation>
    </message>
    <message>
        <source>A estação falhou; chame o TI.</source>
        <translation>La estación falló; llame a TI.</translation>
    </message>
    <message>
        <source>Esta estação não tem nome (variável ClientName) e por isso não tem balança nem impressora configuradas. Chame o TI.</source>
        <translation>Esta estación no tiene nombre (variable ClientName) y por eso no tiene balanza ni impresora configuradas. Llame a TI.</translation>
    </message>
    <message>
        <source>A estação &quot;%1&quot; não está configurada: não há parâmetros de balança e impressora para ela nesta empresa. Chame o TI.</source>
        <translation>La estación &quot;%1&quot; no está configurada: no hay parámetros de balanza e impresora para ella en esta empresa. Llame a TI.</translation>
    </message>
    <message>
        <source>O valor da tara não pode ser menor que zero! Verifique no cadastro do produto os pesos das embalagens e taras cadastradas!</source>
        <translation>¡El valor de la tara no puede ser menor que cero! Verifique en el registro del producto los pesos de los embalajes y las taras registradas.</translation>
    </message>
    <message>
        <source>A conexão com o banco de dados foi perdida durante a etiqueta %1 de %2. A execução parou. A caixa %3 está gravada.</source>
        <translation>Se perdió la conexión con la base de datos durante la etiqueta %1 de %2. La ejecución se detuvo. La caja %3 está grabada.</translation>
    </message>
    <message>
        <source>A conexão com o banco de dados foi perdida durante a etiqueta %1 de %2. A execução parou; nenhuma caixa ficou sem etiqueta.</source>
        <translation>Se perdió la conexión con la base de datos durante la etiqueta %1 de %2. La ejecución se detuvo; ninguna caja quedó sin etiqueta.</translation>
    </message>
    <message>
        <source>A conexão com o banco de dados foi perdida durante a etiqueta %1 de %2. A execução parou. A caixa %3 está gravada e sua etiqueta foi impressa.</source>
        <translation>Se perdió la conexión con la base de datos durante la etiqueta %1 de %2. La ejecución se detuvo. La caja %3 está grabada y su etiqueta fue impresa.</translation>
    </message>
    <message>
        <source>A conexão com o banco de dados foi perdida durante a etiqueta %1 de %2. A execução parou. A caixa %3 não ficou gravada: sua etiqueta não foi impressa.</source>
        <translation>Se perdió la conexión con la base de datos durante la etiqueta %1 de %2. La ejecución se detuvo. La caja %3 no quedó grabada: su etiqueta no fue impresa.</translation>
    </message>
    <message>
        <source>A conexão com o banco de dados foi perdida durante a etiqueta %1 de %2 e não voltou. A caixa %3 pode ter ficado gravada sem etiqueta: quando a conexão voltar, imprima-a de novo pela última etiqueta ou pela segunda via.</source>
        <translation>Se perdió la conexión con la base de datos durante la etiqueta %1 de %2 y no volvió. La caja %3 puede haber quedado grabada sin etiqueta: cuando vuelva la conexión, imprímala de nuevo por la última etiqueta o por la segunda vía.</translation>
    </message>
    <message>
        <source>A conexão com o banco de dados foi perdida durante a etiqueta %1 de %2. A execução parou. A caixa %3 ficou gravada sem etiqueta e continua pendente: imprima-a de novo pela segunda via ou estorne-a.</source>
        <translation>La conexión con la base de datos se perdió durante la etiqueta %1 de %2. La ejecución se detuvo. La caja %3 quedó grabada sin etiqueta y sigue pendiente: imprímala de nuevo por la segunda vía o anúlela.</translation>
    </message>
    <message>
        <source>Caixa ausente do banco de dados depois da volta da conexão</source>
        <translation>Caja ausente de la base de datos después de la vuelta de la conexión</translation>
    </message>
    <message>
        <source>Caixa ausente do banco de dados depois da volta da conexão: etiqueta impressa, a ser descartada</source>
        <translation>Caja ausente de la base de datos después de la vuelta de la conexión: etiqueta impresa, a descartar</translation>
    </message>
    <message>
        <source>Conexão com o banco de dados perdida antes da impressão da etiqueta</source>
        <translation>Conexión con la base de datos perdida antes de la impresión de la etiqueta</translation>
    </message>
    <message>
        <source>A conexão com o banco de dados foi perdida. A estação está reconectando; tente novamente em instantes.</source>
        <translation>Se perdió la conexión con la base de datos. La estación se está reconectando; inténtelo de nuevo en unos instantes.</translation>
    </message>
    <message>
        <source>Atenção! Balança não localizada! Verifique se a Balança está ligada e conectada na Estação de Trabalho!!</source>
        <translation>¡Atención! ¡Balanza no encontrada! ¡¡Verifique si la Balanza está encendida y conectada a la Estación de Trabajo!!</translation>
    </message>
    <message>
        <source>Leitor Serial parametrizado "%1" não existe ou está indisponível.</source>
        <translation>El Lector Serial configurado "%1" no existe o no está disponible.</translation>
    </message>
    <message>
        <source>Não foi possível abrir a porta de comunicação "%1:%2
%3</source>
        <translation>No fue posible abrir el puerto de comunicación "%1:%2
%3</translation>
    </message>
    <message>
        <source>Endereço da balança não informado.</source>
        <translation>Dirección de la balanza no informada.</translation>
    </message>
    <message>
        <source>Porta de Comunicação parametrizada "%1" não existe ou está indisponível.</source>
        <translation>El Puerto de Comunicación configurado "%1" no existe o no está disponible.</translation>
    </message>
    <message>
        <source>Arquivo de impressão "%1" não encontrado!</source>
        <translation>¡Archivo de impresión "%1" no encontrado!</translation>
    </message>
    <message>
        <source>Atenção Problemas no parâmetro %1 com valor %2 e tipo de dados %3</source>
        <translation>Atención: problemas en el parámetro %1 con valor %2 y tipo de datos %3</translation>
    </message>
    <message>
        <source>Atenção! Não há saldo para realizar o Retorno de Estoque. Para esta operação é necessário que exista ao menos %1Kg lançados na Entrada da Produção !</source>
        <translation>¡Atención! No hay saldo para realizar la Devolución de Stock. Para esta operación es necesario que existan al menos %1Kg registrados en la Entrada de Producción.</translation>
    </message>
    <message>
        <source>Atenção! Saldo a produzir insuficiente! Quantidade recepcionada: %1 Kg, Quantidade Produzida %2 Kg. Ordem de Recebimento %3 de %4 ID. Rastreio: %5</source>
        <translation>¡Atención! ¡Saldo a producir insuficiente! Cantidad recibida: %1 Kg, Cantidad producida %2 Kg. Orden de Recepción %3 del %4 ID. Rastreo: %5</translation>
    </message>
    <message>
        <source>Campo '%1' não existe na consulta do layout.</source>
        <translation>El campo '%1' no existe en la consulta del layout.</translation>
    </message>
    <message>
        <source>Data de Produção(%1) inválida!!
A maior data possível setada nos parâmetros de Materiais (parâmetro "Dias Futuro Estoque") é %2.
Altere o parâmetro ou modifique a data de produção na Ordem de Produção.</source>
        <translation>¡¡Fecha de Producción(%1) inválida!!
La mayor fecha posible definida en los parámetros de Materiales (parámetro "Dias Futuro Estoque") es %2.
Cambie el parámetro o modifique la fecha de producción en la Orden de Producción.</translation>
    </message>
    <message>
        <source>Data de Validade(%1) inválida!!</source>
        <translation>¡¡Fecha de Vencimiento(%1) inválida!!</translation>
    </message>
    <message>
        <source>Erro ao Imprimir Etiqueta. Verifique Lay-Out de Impressão !
%1 - %2!

%3</source>
        <translation>Error al Imprimir Etiqueta. ¡Verifique el Layout de Impresión!
%1 - %2!

%3</translation>
    </message>
    <message>
        <source>Erro desconhecido na execução de etiquetas.</source>
        <translation>Error desconocido en la ejecución de etiquetas.</translation>
    </message>
    <message>
        <source>Etiqueta não impressa, faça a pesagem novamente.Layout (%1) ! Parametros: </source>
        <translation>Etiqueta no impresa, pese nuevamente. Layout (%1) ! Parámetros: </translation>
    </message>
    <message>
        <source>Idioma não cadastrado para o produto selecionado!</source>
        <translation>¡Idioma no registrado para el producto seleccionado!</translation>
    </message>
    <message>
        <source>Informe a Quantidade de Peças!</source>
        <translation>¡Informe la Cantidad de Piezas!</translation>
    </message>
    <message>
        <source>Informe o Lote!</source>
        <translation>¡Informe el Lote!</translation>
    </message>
    <message>
        <source>Informe o Produto!</source>
        <translation>¡Informe el Producto!</translation>
    </message>
    <message>
        <source>Item em Pausa!</source>
        <translation>¡Ítem en Pausa!</translation>
    </message>
    <message>
        <source>Item já concluído!</source>
        <translation>¡Ítem ya concluido!</translation>
    </message>
    <message>
        <source>Layout (%1) encontra-se Inativo! Alterar o layout no Produto Origem para prosseguir com a copia!</source>
        <translation>¡Layout (%1) Inactivo! ¡Cambie el layout en el Producto Origen para continuar con la copia!</translation>
    </message>
    <message>
        <source>Layout Etiqueta (%1) não localizado. Por favor verifique.</source>
        <translation>Layout de Etiqueta (%1) no encontrado. Por favor verifique.</translation>
    </message>
    <message>
        <source>Não foi possível criar o arquivo de impressão em %1.</source>
        <translation>No fue posible crear el archivo de impresión en %1.</translation>
    </message>
    <message>
        <source>Não foi possível gerar o número da caixa da etiqueta %1 de %2!</source>
        <translation>¡No fue posible generar el número de caja de la etiqueta %1 de %2!</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo de impressão %1.</source>
        <translation>No fue posible grabar el archivo de impresión %1.</translation>
    </message>
    <message>
        <source>O Layout Informado(%1) encontra-se inativo! Por favor, verifique!</source>
        <translation>¡El Layout Informado(%1) está inactivo! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>O campo Código ZPL %1 do Layout Etiqueta (%2) está vazio. Por favor verifique.</source>
        <translation>El campo Código ZPL %1 del Layout de Etiqueta (%2) está vacío. Por favor verifique.</translation>
    </message>
    <message>
        <source>Operação não permitida! Já existe lançamento de produção manual para este produto %1 e OP %2 !</source>
        <translation>¡Operación no permitida! ¡Ya existe un registro de producción manual para este producto %1 y OP %2!</translation>
    </message>
    <message>
        <source>Ordem de Produção não Iniciada pelo Controle de Produção!</source>
        <translation>¡Orden de Producción no Iniciada por el Control de Producción!</translation>
    </message>
    <message>
        <source>Ordem de Produção não informada!
É necessário Informar!</source>
        <translation>¡Orden de Producción no informada!
¡Es necesario Informarla!</translation>
    </message>
    <message>
        <source>Parâmetro (%1) informado no SQL do Layout de Etiqueta (%2) não previsto na Rotina de Impressão</source>
        <translation>Parámetro (%1) informado en el SQL del Layout de Etiqueta (%2) no previsto en la Rutina de Impresión</translation>
    </message>
    <message>
        <source>Peso do retorno Matéria-Prima, ultrapassou o item programado na OP!</source>
        <translation>¡El peso de la devolución de Materia Prima superó el ítem programado en la OP!</translation>
    </message>
    <message>
        <source>Peso inválido!
Deve estar entre %1 Kg e %2 Kg</source>
        <translation>¡Peso inválido!
Debe estar entre %1 Kg y %2 Kg</translation>
    </message>
    <message>
        <source>Peso inválido!
Peso 0(zerado)!</source>
        <translation>¡Peso inválido!
¡Peso 0(cero)!</translation>
    </message>
    <message>
        <source>Problemas ao abrir a porta %1 da impressora !</source>
        <translation>¡Problemas al abrir el puerto %1 de la impresora!</translation>
    </message>
    <message>
        <source>Problemas ao abrir conexão com a porta %1 da impressora !</source>
        <translation>¡Problemas al abrir la conexión con el puerto %1 de la impresora!</translation>
    </message>
    <message>
        <source>Problemas ao enviar dados para a impressora !</source>
        <translation>¡Problemas al enviar datos a la impresora!</translation>
    </message>
    <message>
        <source>Problemas ao fechar a conexão com a impressora !</source>
        <translation>¡Problemas al cerrar la conexión con la impresora!</translation>
    </message>
    <message>
        <source>Problemas ao gerar Etiqueta Testeira! 
%1</source>
        <translation>¡Problemas al generar la Etiqueta Testera! 
%1</translation>
    </message>
    <message>
        <source>Problemas ao ler o arquivo de impressão "%1"!</source>
        <translation>¡Problemas al leer el archivo de impresión "%1"!</translation>
    </message>
    <message>
        <source>Problemas com a impressão da Etiqueta Pallet!</source>
        <translation>¡Problemas con la impresión de la Etiqueta de Pallet!</translation>
    </message>
    <message>
        <source>Quantidade inferior à quantidade mínima exigida para cada caixa!
( Mínimo: %1 )</source>
        <translation>¡Cantidad inferior a la cantidad mínima exigida para cada caja!
( Mínimo: %1 )</translation>
    </message>
    <message>
        <source>Quantidade superior à quantidade máxima permitida para cada caixa! ( Máximo: %1 )</source>
        <translation>¡Cantidad superior a la cantidad máxima permitida para cada caja! ( Máximo: %1 )</translation>
    </message>
    <message>
        <source>Rastreabilidade Ativada para esta OP!

Quantidade de Peças informada (%1) ultrapassou a quantidade restante possível(%2) em Relação a Matéria Prima que Entrou na Produção!</source>
        <translation>¡Trazabilidad Activada para esta OP!

¡La Cantidad de Piezas informada (%1) superó la cantidad restante posible(%2) en Relación a la Materia Prima que Entró en la Producción!</translation>
    </message>
    <message>
        <source>Rendimento ativado!!!
Produto %1 não possui "parâmetro de rendimento" cadastrado.
Processo abortado!</source>
        <translation>¡¡¡Rendimiento activado!!!
El producto %1 no tiene "parámetro de rendimiento" registrado.
¡Proceso abortado!</translation>
    </message>
    <message>
        <source>Resolução da impressora (%1) desconhecida para o Layout Etiqueta (%2). Por favor verifique os parâmetros da balança.</source>
        <translation>Resolución de impresora (%1) desconocida para el Layout de Etiqueta (%2). Por favor verifique los parámetros de la balanza.</translation>
    </message>
    <message>
        <source>Tara inválida, não pode ser negativa!</source>
        <translation>¡Tara inválida, no puede ser negativa!</translation>
    </message>
    <message>
        <source>Total parametros: %1</source>
        <translation>Total parámetros: %1</translation>
    </message>
    <message>
        <source>Verifique a existência do Layout Informado(%1)!</source>
        <translation>¡Verifique la existencia del Layout Informado(%1)!</translation>
    </message>
    <message>
        <source>É necessário parametrizar o Código de Fábrica no Cadastro de Linhas de Produção! Linha código =&gt; %1</source>
        <translation>¡Es necesario parametrizar el Código de Fábrica en el Registro de Líneas de Producción! Línea código =&gt; %1</translation>
    </message>
    <message>
        <source>É necessário configurar o código EAN no Cadastro de Produto!</source>
        <translation>¡Es necesario configurar el código EAN en el Registro de Producto!</translation>
    </message>
    <message>
        <source>O Produto informado está bloqueado. Verifique!</source>
        <translation>El Producto informado está bloqueado. ¡Verifique!</translation>
    </message>
    <message>
        <source>Este terminal está configurado para não usar porta serial. É necessário informar um produto que permita peso padrão!!!</source>
        <translation>Esta terminal está configurada para no usar puerto serie. ¡¡¡Es necesario informar un producto que permita peso estándar!!!</translation>
    </message>
    <message>
        <source>Este produto não possui embalagem! Favor rever o cadastro!</source>
        <translation>¡Este producto no tiene embalaje! ¡Favor revisar el registro!</translation>
    </message>
    <message>
        <source>Parametro Lote Inválido!</source>
        <translation>¡Parámetro Lote Inválido!</translation>
    </message>
    <message>
        <source>Verifique se a Descrição esta informada no Lote: %1</source>
        <translation>Verifique si la Descripción está informada en el Lote: %1</translation>
    </message>
    <message>
        <source>Este Produto não pertence à Linha de Produto Carne com Osso!</source>
        <translation>¡Este Producto no pertenece a la Línea de Producto Carne con Hueso!</translation>
    </message>
    <message>
        <source>Produto Inexistente nesta Ordem de Produção! Deseja substituí-la?</source>
        <translation>¡Producto Inexistente en esta Orden de Producción! ¿Desea sustituirla?</translation>
    </message>
    <message>
        <source>Etiqueta pertence ao produto (%1), diferente do produto da produção!</source>
        <translation>¡La etiqueta pertenece al producto (%1), diferente del producto de la producción!</translation>
    </message>
    <message>
        <source>Produto informado pelo processo de Pré-Etiqueta</source>
        <translation>Producto informado por el proceso de Pre-Etiqueta</translation>
    </message>
    <message>
        <source>Código de Barras de Porcionados inválido!</source>
        <translation>¡Código de Barras de Porcionados inválido!</translation>
    </message>
    <message>
        <source>Essa operação cancela todas as etiqueta lidas, deseja continuar?</source>
        <translation>Esta operación cancela todas las etiquetas leídas, ¿desea continuar?</translation>
    </message>
    <message>
        <source>Não existe OP ativa ou usuário não tem permissão no turno da linha de produção ! Por Favor verifique!</source>
        <translation>¡No existe OP activa o el usuario no tiene permiso en el turno de la línea de producción ! ¡Por Favor verifique!</translation>
    </message>
    <message>
        <source>'%1' não é um valor inteiro válido.</source>
        <translation>'%1' no es un valor entero válido.</translation>
    </message>
    <message>
        <source>'%1' não é uma data válida.</source>
        <translation>'%1' no es una fecha válida.</translation>
    </message>
    <message>
        <source>Lote não cadastrado nos lotes de produção para este tipo de operação ou usuário sem permissão para o mesmo!</source>
        <translation>¡Lote no registrado en los lotes de producción para este tipo de operación o usuario sin permiso para el mismo!</translation>
    </message>
    <message>
        <source>Lote inválido!</source>
        <translation>¡Lote inválido!</translation>
    </message>
    <message>
        <source>Não existe Layout Pallet Homogêneo configurado nos parametros de produção ou o mesmo encontra-se Inativo!</source>
        <translation>¡No existe Layout Pallet Homogéneo configurado en los parámetros de producción o el mismo se encuentra Inactivo!</translation>
    </message>
    <message>
        <source>A Ordem de Produção escolhida como padrão (%1) está Inativa! </source>
        <translation>¡La Orden de Producción elegida como estándar (%1) está Inactiva! </translation>
    </message>
    <message>
        <source>Não existe Ordem de Produção ativa para o Produto %1!</source>
        <translation>¡No existe Orden de Producción activa para el Producto %1!</translation>
    </message>
    <message>
        <source>Produto encerrado e não existente em outra Ordem de Produção!</source>
        <translation>¡Producto cerrado e inexistente en otra Orden de Producción!</translation>
    </message>
    <message>
        <source>Ordem de Produção não Localizada para a Etiqueta Lida!</source>
        <translation>¡Orden de Producción no Encontrada para la Etiqueta Leída!</translation>
    </message>
    <message>
        <source> Data Não Pode Ser Maior Que A Atual !</source>
        <translation> ¡Fecha No Puede Ser Mayor Que La Actual !</translation>
    </message>
    <message>
        <source>ATENÇÃO! Não existem balanças parametrizadas. Por favor verifique.</source>
        <translation>¡ATENCIÓN! No existen balanzas configuradas. Por favor verifique.</translation>
    </message>
    <message>
        <source>É necessário preencher o Código de Fábrica no Cadastro de Linhas de Produção!</source>
        <translation>¡Es necesario completar el Código de Fábrica en el Registro de Líneas de Producción!</translation>
    </message>
    <message>
        <source>É necessário configurar a especie de movimentação da produção nos Parâmetros de Produção!</source>
        <translation>¡Es necesario configurar la especie de movimiento de la producción en los Parámetros de Producción!</translation>
    </message>
    <message>
        <source>A etiqueta da última caixa ainda está sendo impressa. Aguarde o fim da impressão para estornar.</source>
        <translation>La etiqueta de la última caja aún se está imprimiendo. Espere el fin de la impresión para anular.</translation>
    </message>
    <message>
        <source>O estorno da etiqueta %1 foi recusado: o usuário %2 não tem permissão para estorná-la.</source>
        <translation>La anulación de la etiqueta %1 fue rechazada: el usuario %2 no tiene permiso para anularla.</translation>
    </message>
    <message>
        <source>A Etiqueta %1 foi gerada pelo usuário %2. Sua permissão de estorno só permite estornar a última etiqueta que você mesmo gerou.</source>
        <translation>La Etiqueta %1 fue generada por el usuario %2. Su permiso de anulación solo permite anular la última etiqueta que usted mismo generó.</translation>
    </message>
    <message>
        <source>O Pallet %1 já foi encerrado ou trocado em outra estação. O painel do pallet foi atualizado.</source>
        <translation>El Pallet %1 ya fue cerrado o cambiado en otra estación. El panel del pallet fue actualizado.</translation>
    </message>
    <message>
        <source>O Pallet %1 não pode mais ser reaberto: foi reaberto, completado ou encerrado em outra estação. O painel do pallet foi atualizado.</source>
        <translation>El Pallet %1 ya no puede reabrirse: fue reabierto, completado o cerrado en otra estación. El panel del pallet fue actualizado.</translation>
    </message>
    <message>
        <source>Não existe pallet encerrado deste item para imprimir a etiqueta!</source>
        <translation>¡No existe pallet cerrado de este ítem para imprimir la etiqueta!</translation>
    </message>
    <message>
        <source>O Lote não pode ser definitivo porque ainda não foi informado o Produto!</source>
        <translation>¡El Lote no puede ser definitivo porque aún no se informó el Producto!</translation>
    </message>
    <message>
        <source>O Lote de Abate %1 da caixa não foi conferido!</source>
        <translation>¡El Lote de Faena %1 de la caja no fue verificado!</translation>
    </message>
    <message>
        <source>Caixas gravadas nesta estação sem etiqueta confirmada pela impressora: %1. Imprima suas etiquetas de novo pela segunda via, ou estorne-as.</source>
        <translation>Cajas grabadas en esta estación sin etiqueta confirmada por la impresora: %1. Imprima sus etiquetas de nuevo con la segunda vía, o anúlelas.</translation>
    </message>
    <message>
        <source>A etiqueta da caixa %1 não pôde ser composta: %2 A caixa foi cancelada.</source>
        <translation>La etiqueta de la caja %1 no pudo componerse: %2 La caja fue cancelada.</translation>
    </message>
    <message>
        <source>O banco de dados não respondeu em %1 s. A estação está reconectando; tente novamente em instantes.</source>
        <translation>La base de datos no respondió en %1 s. La estación se está reconectando; inténtelo de nuevo en unos instantes.</translation>
    </message>
    <message>
        <source>Nenhum dos servidores do banco de dados (%1) respondeu como servidor principal ou aceitou a conexão. Confira se eles estão ligados e se a rede desta estação chega a eles; se continuar, chame o TI.</source>
        <translation>Ninguno de los servidores de la base de datos (%1) respondió como servidor principal o aceptó la conexión. Verifique que estén encendidos y que la red de esta estación llegue a ellos; si continúa, llame a TI.</translation>
    </message>
    <message>
        <source>A conexão configurada para o banco de dados não pôde ser lida. Confira a configuração da estação; se continuar, chame o TI.</source>
        <translation>La conexión configurada para la base de datos no pudo leerse. Verifique la configuración de la estación; si continúa, llame a TI.</translation>
    </message>
    <message>
        <source>A conexão com o banco de dados foi perdida durante a etiqueta %1 de %2. A execução parou. A caixa %3 não está no banco de dados depois da volta da conexão: retire e descarte a etiqueta dela que foi impressa.</source>
        <translation>Se perdió la conexión con la base de datos durante la etiqueta %1 de %2. La ejecución se detuvo. La caja %3 no está en la base de datos después de volver la conexión: retire y descarte la etiqueta que se imprimió para ella.</translation>
    </message>
    <message>
        <source>A conexão com o banco de dados foi perdida durante a etiqueta %1 de %2. A execução parou. A caixa %3 não está no banco de dados depois da volta da conexão: não ficou gravada.</source>
        <translation>Se perdió la conexión con la base de datos durante la etiqueta %1 de %2. La ejecución se detuvo. La caja %3 no está en la base de datos después de volver la conexión: no quedó grabada.</translation>
    </message>
    <message>
        <source>O destino "%1" da impressora não é um nome de arquivo: um arquivo de etiquetas é dado só pelo nome, sem pasta, e fica na pasta %2. A etiqueta não foi gravada.</source>
        <translation>El destino "%1" de la impresora no es un nombre de archivo: un archivo de etiquetas se da solo por el nombre, sin carpeta, y queda en la carpeta %2. La etiqueta no fue grabada.</translation>
    </message>
    <message>
        <source>O arquivo %1 não pôde ser marcado como arquivo de etiquetas (%2): a etiqueta não foi gravada.</source>
        <translation>El archivo %1 no pudo marcarse como archivo de etiquetas (%2): la etiqueta no fue grabada.</translation>
    </message>
    <message>
        <source>O arquivo %1 já existe e não foi criado pela estação como arquivo de etiquetas: a etiqueta não foi gravada nele.</source>
        <translation>El archivo %1 ya existe y no fue creado por la estación como archivo de etiquetas: la etiqueta no fue grabada en él.</translation>
    </message>
    <message>
        <source>O produto %1 não tem layout de etiqueta no item da ordem nem no material: sua etiqueta não pode ser impressa. Verifique o cadastro!</source>
        <translation>¡El producto %1 no tiene layout de etiqueta en el ítem de la orden ni en el material: su etiqueta no puede imprimirse. Verifique el registro!</translation>
    </message>
    <message>
        <source>O layout de etiqueta %1 do produto %2 não existe: sua etiqueta não pode ser impressa. Verifique o cadastro!</source>
        <translation>¡El layout de etiqueta %1 del producto %2 no existe: su etiqueta no puede imprimirse. Verifique el registro!</translation>
    </message>
    <message>
        <source>Caixas sem etiqueta</source>
        <translation>Cajas sin etiqueta</translation>
    </message>
    <message>
        <source>Estas caixas foram gravadas nesta estação e a impressora não confirmou suas etiquetas. Imprima a etiqueta de cada uma de novo, ou cancele a caixa com um motivo.</source>
        <translation>Estas cajas fueron grabadas en esta estación y la impresora no confirmó sus etiquetas. Imprima de nuevo la etiqueta de cada una, o cancele la caja con un motivo.</translation>
    </message>
    <message>
        <source>Caixa</source>
        <translation>Caja</translation>
    </message>
    <message>
        <source>Gravada em</source>
        <translation>Grabada el</translation>
    </message>
    <message>
        <source>Motivo do cancelamento</source>
        <translation>Motivo de la cancelación</translation>
    </message>
    <message>
        <source>Imprimir de novo</source>
        <translation>Imprimir de nuevo</translation>
    </message>
    <message>
        <source>Cancelar a caixa</source>
        <translation>Cancelar la caja</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Escolha a caixa na lista.</source>
        <translation>Elija la caja en la lista.</translation>
    </message>
    <message>
        <source>Escolha o motivo do cancelamento.</source>
        <translation>Elija el motivo de la cancelación.</translation>
    </message>
    <message>
        <source>Etiqueta pendente cancelada na abertura da estação: %1</source>
        <translation>Etiqueta pendiente cancelada al abrir la estación: %1</translation>
    </message>
    <message>
        <source>O banco de dados não respondeu em %1 s.</source>
        <translation>La base de datos no respondió en %1 s.</translation>
    </message>
</context>
</TS>
