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
<context>
    <name>zelor::mensagens</name>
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
</context>
</TS>
