// The production screen's frame: creation, the show-time initialisation in its order, the company
// parameters, the rule that opens and locks product entry, the standard-weight options, the
// login's process panel, the timers, resizing, closing and release, and the run observer.
#include "production/tela/TF_ImpressaoEtiquetas.h"

#include "core/EAbort.h"
#include "core/FormatSettings.h"
#include "core/OperatorPrompts.h"
#include "core/Texto.h"
#include "core/Traducao.h"
#include "db/ConsultasNomeadas.h"
#include "db/DbError.h"
#include "db/U_ZELOR.h"
#include "devices/PortasDispositivos.h"
#include "devices/TBalanca.h"
#include "dialogs/TF_ImpressaoEtiquetasMensagem.h"
#include "ui/Guarded.h"
#include "ui/Lampada.h"
#include "ui/PreviaEtiqueta.h"
#include "ui/TNumEdit.h"
#include "ui/VariantText.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSerialPort>
#include <QSpinBox>
#include <QTableWidget>
#include <QTcpSocket>
#include <QTimer>
#include <QToolButton>
#include <QHeaderView>

#include <optional>
#include <utility>

namespace zelor::production {

namespace {

// The company's production parameters, with the server's time of the reading.
const char* const kSqlParametros = R"(SELECT /*PRG# 4902*/ P.PRODUCAO, P.REPROCESSAMENTO, P.RECLASSIFICACAO, P.MIUDOS, P.DESOSSA,
       P.HORA_INICIO_DIA, TO_CHAR(LOCALTIMESTAMP, 'HH24:MI') HORA_TRANSACAO,
       P.ATUALIZA_TARA_EMBALAGEM, P.TIPO_MOV_INDUSTRIALIZADO, P.IMPRIME_LOTE_ABATE_TESTEIRA,
       P.INFORMAR_LAYOUT_REPROCESSO, P.SQL_CARNE_COM_OSSO,
       P.IMPRESSAO_AUTOMATICA_PRODUCAO, P.IMPRESSAO_AUTOMATICA_MIUDOS, P.IMPRESSAO_AUTOMATICA_TENDAL,
       P.UTILIZA_ESTOCAGEM_PRODUCAO, P.UTILIZA_ESTOCAGEM_MIUDOS, P.TARA_CARRETILHA, P.TARA_GANCHEIRA,
       P.DESMONTAR_PALLET_LER_ETQ_EXP, COALESCE(PE.HABILITADO_UE, 0) HABILITADO_UE,
       P.UTILIZA_CONTROLE_PARADAS, P.ID_MOTIVO_ESTORNO,
       COALESCE(P.LIMITE_TEMPO_ESTORNO_ETIQUETA, 5) LIMITE_TEMPO_ESTORNO_ETIQUETA,
       P.UTILIZA_COLETA_AMOSTRA_LOTE, P.QUANTIDADE_SEGUNDA_VIA, P.CONFIRMAR_PRODUTO_SAIDA_PROD
  FROM ZELOR_PCP.PARAMETROS P
  LEFT JOIN ZELOR_PEC.PARAMETROS PE ON PE.CODIGO_EMPRESA = P.CODIGO_EMPRESA
 WHERE P.CODIGO_EMPRESA = :codigo_empresa)";

// The company's box-number format with its S.I.F.
const char* const kSqlParametroNumeroEtiqueta = R"(SELECT /*PRG# 4902*/ PNE.*, E.SIF
  FROM ZELOR_PCP.PARAMETRO_NUMERO_ETIQUETA PNE
  JOIN ZELOR_FIS.EMPRESA E ON E.CODIGO_EMPRESA = PNE.CODIGO_EMPRESA
 WHERE PNE.CODIGO_EMPRESA = :codigo_empresa)";

// The workstation's scale items, the default first; INDICE numbers the distinct connections.
const char* const kSqlBalancas = R"(SELECT /*PRG# 4902*/ PB.DESCRICAO_BALANCA, B.ID_BALANCA, PB.ID_PARAMETRO_BALANCA_ITEM, PB.PORTA,
       PB.ID_PARAMETRO_BALANCA,
       DENSE_RANK() OVER (ORDER BY PB.PORTA, PB.IP_PORTA,
                          CASE WHEN PB.PORTA IS NULL THEN PB.IP || ':' || PB.IP_PORTA END) - 1 INDICE,
       PB.PADRAO, P.CODIGO_EMPRESA, B.NOME_MODELO_BALANCA
  FROM ZELOR_PCP.PARAMETRO_BALANCA_ITEM PB
  JOIN ZELOR_PCP.BALANCA B ON B.ID_BALANCA = PB.ID_BALANCA
  JOIN ZELOR_PCP.PARAMETRO_BALANCA P ON P.ID_PARAMETRO_BALANCA = PB.ID_PARAMETRO_BALANCA
 WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA AND P.ESTACAO = :NOME_ESTACAO
 ORDER BY PB.PADRAO DESC, PB.ID_PARAMETRO_BALANCA_ITEM)";

// The operator's employee row (user names are compared upper-cased).
const char* const kSqlFuncionario = R"(SELECT /*PRG# 4902*/ UTILIZA_PESO_PADRAO, PERMITE_ALTERAR_DATA_IMPRESSA
  FROM ZELOR_RH.FUNCIONARIO
 WHERE UPPER(USERNAME) = UPPER(:USERNAME))";

// Compares the whole string, not its first character, with each listed value. For example, origin
// "D" against {"D", "E"} gives true, "DE" gives false, and an empty list always gives false.
bool umaLetra(const QString& origem, std::initializer_list<const char*> letras)
{
    for (const char* l : letras)
        if (origem == QLatin1String(l)) return true;
    return false;
}

// Named so that the checks over every statement of the station find them.
const db::ConsultasNomeadas kConsultas("tela/TelaQuadro", {
    {"kSqlParametros", kSqlParametros},
    {"kSqlParametroNumeroEtiqueta", kSqlParametroNumeroEtiqueta},
    {"kSqlBalancas", kSqlBalancas},
    {"kSqlFuncionario", kSqlFuncionario}});

}  // namespace

// ---------------------------------------------------------------------------------------------
// Run observer: a label run may outlive the screen, so it holds the screen weakly.

class TF_ImpressaoEtiquetas::Observador : public labels::ObservadorExecucao {
public:
    // Holds the screen through the QPointer below. Once the screen's QObject is destroyed, the
    // pointer reads null and each notification from a run that is still going does nothing.
    explicit Observador(TF_ImpressaoEtiquetas* tela) : tela_(tela) {}
    // Each override forwards to the screen's method of the same name through se(). Notifications
    // therefore pass the same null check and connection-loss handling.
    void inicio(int total) override { se([&](auto& t) { t.inicio(total); }); }
    void etiquetaConcluida(int n, int total) override { se([&](auto& t) { t.etiquetaConcluida(n, total); }); }
    void atualizaRastreabilidade() override { se([](auto& t) { t.atualizaRastreabilidade(); }); }
    void atualizaResumo() override { se([](auto& t) { t.atualizaResumo(); }); }
    // Starts as true, so a destroyed screen or a swallowed connection-lost error reports success
    // to the run. Only an answer actually returned by the screen's atualizaPallet can make it
    // false.
    bool atualizaPallet() override
    {
        bool ok = true;
        se([&](auto& t) { ok = t.atualizaPallet(); });
        return ok;
    }
    void atualizaSaldoProducao() override { se([](auto& t) { t.atualizaSaldoProducao(); }); }
    void resumoAposEtiqueta(const db::Variant& caixa) override { se([&](auto& t) { t.resumoAposEtiqueta(caixa); }); }
    void saldoAposEtiqueta(const db::Variant& caixa) override { se([&](auto& t) { t.saldoAposEtiqueta(caixa); }); }
    void mostraConfirmacao(bool v) override { se([&](auto& t) { t.mostraConfirmacao(v); }); }
    void etiquetaZpl(const std::string& zpl, int dpi, bool impressa) override
    {
        se([&](auto& t) { t.etiquetaZpl(zpl, dpi, impressa); });
    }
    void situacaoImpressora(const labels::SituacaoImpressora& s) override
    {
        se([&](auto& t) { t.situacaoImpressora(s); });
    }
    void fim() override { se([](auto& t) { t.fim(); }); }

private:
    // A refresh that meets the lost session is logged only: the run tells the operator once what
    // the loss did to its box, and the database lamp shows the reconnection.
    template <class F>
    void se(F&& f)
    {
        // The pointer is read once. The callback then works on that screen object for the whole
        // call.
        TF_ImpressaoEtiquetas* t = tela_.data();
        if (!t) return;
        ui::guarded([&] {
            try {
                f(*t);
            } catch (const db::DbError& erro) {
                // Only a database error flagged as connection loss is swallowed and logged. Any
                // other DbError is rethrown, so ui::guarded handles it like every other handler's
                // failure.
                if (!erro.connectionLost()) throw;
                qWarning("tela de produção: atualização da execução sem conexão: %s", erro.what());
            }
        });
    }
    QPointer<TF_ImpressaoEtiquetas> tela_;
};

// The shared observer is created once, on first demand. A one-shot observer left in
// observadorProximaExecucao wins. std::exchange hands it out and leaves the member empty, so the
// next run gets the shared observer again.
std::shared_ptr<labels::ObservadorExecucao> TF_ImpressaoEtiquetas::observadorExecucao()
{
    if (!observador_) observador_ = std::make_shared<Observador>(this);
    if (observadorProximaExecucao) return std::exchange(observadorProximaExecucao, {});
    return observador_;
}

// Run start, per-label progress and run end change nothing on this screen. These three
// notifications are empty here.
void TF_ImpressaoEtiquetas::inicio(int) {}
void TF_ImpressaoEtiquetas::etiquetaConcluida(int, int) {}
void TF_ImpressaoEtiquetas::atualizaRastreabilidade()
{
    // Without loaded details there is no product to trace. A null id_item_tabela_pcp is passed on
    // as 0.
    if (temDetalhes())
        AtualizaRastreabilidadePecas(ui::toQString(detalhe("codigo_produto")),
                                     detalhe("id_item_tabela_pcp").toDouble().value_or(0));
}
void TF_ImpressaoEtiquetas::atualizaResumo()
{
    // The summary is filtered by the database user and the order currently selected, as it is at
    // the end of FormShow.
    BuscaResumoProducao(QString::fromStdString(U_ZELOR::UsuarioBanco()), ordemSelecionada());
}
void TF_ImpressaoEtiquetas::mostraConfirmacao(bool visivel)
{
    // Centres the fixed 260×90 panel using PnlPesos's size. For example, PnlPesos at 700×400 gives
    // x = (700−260)/2 = 220 and y = (400−90)/2 = 155. raise() puts it above its siblings before it
    // is shown.
    if (visivel) {
        pnlEtiquetaExpedida->setGeometry((PnlPesos->width() - 260) / 2, (PnlPesos->height() - 90) / 2, 260, 90);
        pnlEtiquetaExpedida->raise();
    }
    pnlEtiquetaExpedida->setVisible(visivel);
}
void TF_ImpressaoEtiquetas::fim() {}
void TF_ImpressaoEtiquetas::etiquetaZpl(const std::string& zpl, int dpi, bool impressa)
{
    // The label preview receives the ZPL text with its resolution and whether it was printed.
    previaEtiqueta->mostraZpl(zpl, dpi, impressa);
}
void TF_ImpressaoEtiquetas::situacaoImpressora(const labels::SituacaoImpressora& situacao)
{
    mostraSituacaoImpressora(situacao);
}

// ---------------------------------------------------------------------------------------------

TF_ImpressaoEtiquetas::TF_ImpressaoEtiquetas(login::TF_ImpressaoEtiquetasLogin& login)
    : ui::TF_Single_Form5(&login), F_ImpressaoEtiquetasLogin(login)
{
    // The components must exist before the timers and socket below are wired. ligaEventos connects
    // Timer1, Timer2, TimerLeitorUSB and ssClientBalanca, so all of them are created before it
    // runs.
    setObjectName("F_ImpressaoEtiquetas");
    criaComponentes();

    // Timer1 drives Timer1Timer every 500 ms, which keeps the scale and database lamps current.
    Timer1 = new QTimer(this);
    Timer1->setInterval(500);
    Timer2 = new QTimer(this);
    Timer2->setInterval(500);
    TimerLeitorUSB = new QTimer(this);
    TimerLeitorUSB->setInterval(200);
    TimerEtiquetaLida = new QTimer(this);
    TimerEtiquetaLida->setInterval(4000);
    // The network scale's socket is a child of the screen. FormDestroy only detaches its signals
    // and leaves its deletion to Qt's child cleanup.
    ssClientBalanca = new QTcpSocket(this);

    // Every query gets its SQL here, before any handler or FormCreate can open one. Parameters are
    // bound at each open.
    preparaConsultasQuadro();
    preparaConsultasOrdens();
    preparaConsultasProdutos();
    preparaConsultasDetalhes();
    preparaConsultasLotes();
    preparaConsultasPallets();
    ligaEventos();
    // From here on, resizeEvent runs FormResize. Resizes before this point would reach
    // ctrlProdutos and its header before the screen is fully wired.
    criado_ = true;
    retranslate();
    setFixedSize(1019, 748);
    // Timer1 starts before FormCreate, so the lamps are refreshed even if FormCreate fails inside
    // ui::guarded.
    Timer1->start();
    ui::guarded([this] { FormCreate(); });
}

TF_ImpressaoEtiquetas::~TF_ImpressaoEtiquetas()
{
    // Teardown goes through ui::guarded like every other handler on the screen.
    ui::guarded([this] { FormDestroy(); });
}

void TF_ImpressaoEtiquetas::preparaConsultasQuadro()
{
    // Only the statement text is set here. Company and terminal values are bound in
    // reabreParametros, verificaCodigoFabrica and abreBalancas just before each open.
    Q_Parametros.setSql(kSqlParametros);
    Q_ParametroNumeroEtiqueta.setSql(kSqlParametroNumeroEtiqueta);
    qryBalanca.setSql(kSqlBalancas);
}

void TF_ImpressaoEtiquetas::FormCreate()
{
    estado.vPreEtiquetasID = 0;
    estado.gerandoCaixaEmLoteEspecificadoPeloUsuario = false;
    // The shared dialogs: the label message dialog (one per module) and the scale parser; the
    // balance panel, the quantity dialog and the stop form come with their own parts.
    dialogs::F_ImpressaoEtiquetasMensagem();
    estado.objBalanca = std::make_unique<devices::TBalanca>();
    // Switches the module's number format to '.' for decimals and ',' for thousands. FormDestroy
    // puts back ',' and '.'.
    AjustaSeparadoresDecimais();
    // Keeps the lot queries' SQL lines in the screen state at creation time.
    estado.sqlBuscaLoteOP = Q_BuscaLoteOP.sqlLines();
    estado.sqlBuscaLote = Q_BuscaLote.sqlLines();
}

void TF_ImpressaoEtiquetas::showEvent(QShowEvent* event)
{
    // The base class handles the event first.
    ui::TF_Single_Form5::showEvent(event);
    // A window restored from minimized is shown again by the window system: production goes on.
    if (!event->spontaneous()) ui::guarded([this] { FormShow(); });
}

void TF_ImpressaoEtiquetas::FormShow()
{
    // The numbered steps depend on their order. For example, abreBalancas fills
    // parametroPeriferico, which configuraDispositivos reads next, and reabreParametros opens
    // Q_Parametros before steps 13 and 20 read its fields.
    auto& e = estado;
    // 1. Reset.
    e.vUtilizaPrePesagem = false;
    e.qtdePecaLoteOld = 0;
    e.p_pesoCarretilha = e.p_pesoGancheira = e.p_tara = 0;
    e.idioma = 0;
    e.codigoEAN13Lido.clear();
    e.codigoEAN13LidoOld.clear();
    e.generica = 1;
    e.multiplas_etiquetas = e.utilizaControlePC = e.DataProducaoDataAbate = e.verifica_tara = false;
    e.pesagemAtiva = e.replicar = e.leituraEtiquetaPorcionado = false;
    // Unchecking CheckBox1 also clears estado.replicar, since its toggled signal sets that field.
    CheckBox1->setChecked(false);
    gbRastreabilidadePc->setVisible(false);
    Label22->clear();
    Edit2->clear();
    Label5->clear();

    // 2. Print date and user.
    setDataImpressao(U_ZELOR::DataServidor());
    Label14->setText(QString::fromStdString(U_ZELOR::UsuarioBanco()));

    // 3. Operation and modes.
    e.Operacao = "PR";
    e.numero_caixa.clear();
    e.reclassifica = e.producao = e.Estorno = false;
    e.layout_padrao = true;

    // 4. Product entry locked.
    for (QWidget* w : {static_cast<QWidget*>(Edit2), static_cast<QWidget*>(SpeedButton1),
                       static_cast<QWidget*>(AdrockSpinEdit1)}) {
        w->setEnabled(false);
        aparenciaCampo(w, false);
    }
    Checkbox_Data->setEnabled(false);
    cbDataFixa->setEnabled(false);

    // 5. Yield configuration.
    e.utiliza_rendimento = U_ZELOR::BuscaConfiguracao("utiliza_rendimento");
    if (e.utiliza_rendimento.isNull()) e.utiliza_rendimento = db::Variant(0);

    // 6. The login's line on the screen's selector, and its stage layout.
    preencheSeletoresLinhaProcesso();
    // Both flags come from the login's current line row. A value other than 1, null included,
    // means no stages or no order label panel.
    ajustaPainelProcesso(linha("POSSUI_ETAPAS_PRODUCAO").toInteger() == 1, processoAtual(),
                         linha("LOCALIZA_OP_SAID_PROD_CODBARRA").toInteger() == 1);
    // Discards bytes the serial scale sent while the screen was not shown, so the first reading
    // after showing is a fresh one.
    if (ComPortBalanca && ComPortBalanca->conectado()) ComPortBalanca->porta().clear(QSerialPort::Input);

    // 7. Company parameters (a company without a production movement type stops here).
    reabreParametros();

    // 8-9. The workstation's scales and the device settings of the first one.
    abreBalancas();
    // 10. Serial devices of the workstation.
    configuraDispositivos();

    // 11. Only deboning and sausages keep the confirm button between boxes.
    if (!umaLetra(origemLinha(), {"D", "E"})) {
        BitBtn3->setEnabled(false);
        LedConfirma->setAcesa(false);
    }

    // 12. Origin of the boxes; the correction buttons.
    aplicaOrigem();

    // 13. Movement type of production boxes.
    e.tipo_movimento = Q_Parametros.field("PRODUCAO").toDouble().value_or(0);

    // 14. Standard weight offered only to operators who use it.
    configuraPesoPadraoUsuario();
    // 15. Factory code and box-number format (a missing factory code stops here).
    verificaCodigoFabrica();

    // 16. Reversal rights again.
    aplicaDireitosEstorno();

    // 17. Order list; the workstation.
    reabreOrdemProducao(e.codigo_produto_new);
    e.nomeTerminal = QString::fromStdString(U_ZELOR::BuscaNomeTerminal());
    // Boxes of this workstation that a station which stopped left waiting for their label.
    avisaCaixasPendentes();

    // 18. Slaughter lots.
    ConfiguraPainelLoteAbate();
    PreparaLotesAbateOP(0);

    // 19. The order label waits for production.
    edtEtiqueta->setEnabled(false);
    aparenciaCampo(edtEtiqueta, false);

    // 20. Production stops.
    pnlParar->setVisible(Q_Parametros.field("UTILIZA_CONTROLE_PARADAS").toInteger() == 1);
    // isHidden tests only the panel's own flag. The test therefore holds even when its ancestors
    // are not visible yet.
    if (!pnlParar->isHidden()) iniciaControleParadas();

    // 21. Products column of the order and process.
    if (!pnlProcesso->isHidden()) {
        // setCurrentIndex does not emit activated, and the blocker also silences index-change
        // listeners. The column is then rebuilt once, explicitly, on the next line.
        const QSignalBlocker bloqueio(cmbItens);
        // Index 1 when the station has products and 0 otherwise. For example, a station without
        // products opens on the first entry.
        cmbItens->setCurrentIndex(estacaoTemProdutos() ? 1 : 0);
        atualizaColunaProdutos();
    }

    // 22. The green banner's text is set with the captions (retranslate).
    // 23. Container tare for the product in the field; pre-label button.
    ConfiguraRecipienteIndustrial();
    CalculaTaraRecipiente();
    AtualizaBotaoPreEtiqueta();

    // 24. Every statement of the station commits when it completes: nothing is pending here.
    // 25. Summary of this workstation.
    e.vAumomatizarLeituraPreEtiquetaSaidaProducao = false;
    BuscaResumoProducao(QString::fromStdString(U_ZELOR::UsuarioBanco()), ordemSelecionada());
}

void TF_ImpressaoEtiquetas::abreBalancas()
{
    auto& e = estado;
    // Scales are bound to the line's company and this terminal's name. An empty result disables
    // production below.
    qryBalanca.setInteger("CODIGO_EMPRESA", empresaLinha());
    qryBalanca.setText("NOME_ESTACAO", U_ZELOR::BuscaNomeTerminal());
    qryBalanca.open();
    {
        // The combo is refilled with signals blocked: each item shows DESCRICAO_BALANCA and
        // carries ID_PARAMETRO_BALANCA_ITEM as its data. Index −1 means no scale, and 0 is the
        // first row, which the query orders with PADRAO descending.
        const QSignalBlocker bloqueio(cmbBalanca);
        cmbBalanca->clear();
        for (int r = 0; r < qryBalanca.rowCount(); ++r)
            cmbBalanca->addItem(ui::toQString(qryBalanca.result().value(r, "DESCRICAO_BALANCA")),
                                ui::toQString(qryBalanca.result().value(r, "ID_PARAMETRO_BALANCA_ITEM")));
        cmbBalanca->setCurrentIndex(qryBalanca.isEmpty() ? -1 : 0);
    }
    if (qryBalanca.isEmpty()) {
        operatorPrompts().messageBox(OperatorPrompts::BoxKind::Warning,
                                     zelor::tr("ATENÇÃO! Não existem balanças parametrizadas. Por favor verifique."),
                                     OperatorPrompts::BoxButtons::Ok);
        B_Producao->setEnabled(false);
    } else {
        B_Producao->setEnabled(true);
    }
    ExibeComboBalanca();

    // The peripheral settings are looked up for the item in the query's current row. With no
    // scales, item 0 is used.
    const int item = qryBalanca.isEmpty()
                         ? 0
                         : static_cast<int>(qryBalanca.field("ID_PARAMETRO_BALANCA_ITEM").toInteger().value_or(0));
    e.parametroPeriferico = devices::BuscaParametrizacaoPeriferico(empresaLinha(), U_ZELOR::BuscaNomeTerminal(), item);
}

void TF_ImpressaoEtiquetas::configuraDispositivos()
{
    auto& e = estado;
    // A terminal without a serial port hides the automatic-weighing switch and is marked not
    // parametrised. It returns before opening the reader or building the scale list.
    if (e.parametroPeriferico.TerminalSemPortaSerial) {
        b_Liga->setVisible(false);
        e.parametrizado = false;
        return;
    }
    // Only reader type "S" opens the screen's reader port, and FormClose closes the port under the
    // same condition.
    if (e.parametroPeriferico.TipoLeitor == "S") AbrePortaLeitorTela();
    // The switch is shown only when the login names a scale file.
    b_Liga->setVisible(!semArquivoBalanca());
    e.parametrizado = true;
    CriaListaBalancas();
}

void TF_ImpressaoEtiquetas::aplicaOrigem()
{
    struct OrigemTexto { const char* tipo; const char* origem; const char* texto; };
    // Maps the line's kind to the box origin and its caption. Kind "D" gives origin "P", and the
    // others keep their letter. An unlisted kind leaves Origem and Label15 as they were.
    static const OrigemTexto origens[] = {{"D", "P", QT_TR_NOOP("Desossa")},
                                          {"E", "E", QT_TR_NOOP("Embutidos")},
                                          {"M", "M", QT_TR_NOOP("Miúdos")},
                                          {"I", "I", QT_TR_NOOP("Industrializados")},
                                          {"T", "T", QT_TR_NOOP("Tendal")}};
    for (const auto& o : origens) {
        if (origemLinha() == QLatin1String(o.tipo)) {
            estado.Origem = o.origem;
            // QT_TR_NOOP only marks the caption. The translation happens here through tr.
            Label15->setText(tr(o.texto));
        }
    }
    retranslate();  // the start button's caption follows the origin
    // Second copy and last label are always enabled here. Habilita_Desabilita_Botoes(false)
    // disables last label again.
    B_SegundaVia->setEnabled(true);
    B_UltimaEtiqueta->setEnabled(true);
    aplicaDireitosEstorno();
}

void TF_ImpressaoEtiquetas::configuraPesoPadraoUsuario()
{
    // The standard-weight box starts disabled and its field hidden. ConfiguraPesoPadrao later
    // decides per product.
    CheckBox5->setEnabled(false);
    ndtPesoPadrao->setVisible(false);
    db::Query funcionario;
    funcionario.setSql(kSqlFuncionario);
    funcionario.setText("USERNAME", U_ZELOR::UsuarioBanco());
    funcionario.open();
    // Without an employee row for the user, the box's visibility stays as it was. With a row, only
    // UTILIZA_PESO_PADRAO = 1 shows it.
    if (!funcionario.isEmpty()) CheckBox5->setVisible(funcionario.field("UTILIZA_PESO_PADRAO").toInteger() == 1);
}

void TF_ImpressaoEtiquetas::verificaCodigoFabrica()
{
    estado.vEmpresaEtiqueta = ui::toQString(linha("CODIGO_FABRICA"));
    Q_ParametroNumeroEtiqueta.setInteger("codigo_empresa", empresaLinha());
    Q_ParametroNumeroEtiqueta.open();
    // The error needs three things together: an empty factory code, a number-format row for the
    // company, and IMPRIME_EMPRESA = 1. A company with no format row passes the check.
    if (estado.vEmpresaEtiqueta.isEmpty() && !Q_ParametroNumeroEtiqueta.isEmpty() &&
        Q_ParametroNumeroEtiqueta.field("IMPRIME_EMPRESA").toInteger() == 1) {
        operatorPrompts().messageBox(OperatorPrompts::BoxKind::Error,
                                     zelor::tr("É necessário preencher o Código de Fábrica no Cadastro de Linhas de Produção!"),
                                     OperatorPrompts::BoxButtons::Ok);
        // EAbort ends FormShow here, so reversal rights, orders and the later steps are not set
        // up.
        throw EAbort();
    }
}

void TF_ImpressaoEtiquetas::reabreParametros()
{
    Q_Parametros.setInteger("codigo_empresa", empresaLinha());
    Q_Parametros.open();
    // Runs right after the open, so the species fields always match the parameters just read.
    Q_ParametrosAfterOpen();
}

void TF_ImpressaoEtiquetas::Q_ParametrosAfterOpen()
{
    const auto especie = [](const db::Variant& tipo) -> QString {
        // A null movement type gives an empty species without a lookup.
        if (tipo.isNull()) return {};
        return ui::toQString(U_ZELOR::BuscaValor("ZELOR_MAT.TIPO_MOVIMENTACAO", "CODIGO_ESPECIE",
                                                 "CODIGO_TIPO_MOVIMENTACAO", tipo));
    };
    // An empty result set counts as a null PRODUCAO, so a company with no parameters row stops
    // with the same error.
    const db::Variant producao = Q_Parametros.isEmpty() ? db::Variant() : Q_Parametros.field("PRODUCAO");
    if (producao.isNull()) {
        operatorPrompts().messageBox(
            OperatorPrompts::BoxKind::Error,
            zelor::tr("É necessário configurar a especie de movimentação da produção nos Parâmetros de Produção!"),
            OperatorPrompts::BoxButtons::Ok);
        throw EAbort();
    }
    estado.v_especieMovimento = especie(producao);
    // Reprocessing and reclassification types may be null, which leaves their species empty.
    estado.v_especieReprocessamento = especie(Q_Parametros.field("REPROCESSAMENTO"));
    estado.v_especieReclassificacao = especie(Q_Parametros.field("RECLASSIFICACAO"));
}

void TF_ImpressaoEtiquetas::aplicaDireitosEstorno()
{
    const db::Query& direitos = F_ImpressaoEtiquetasLogin.Q_DireitosUsuarioEstorno;
    QString tipo;
    // A closed query, no row, or any value other than "T" or "U" disables both reversal buttons.
    if (direitos.isOpen() && !direitos.eof()) tipo = ui::toQString(direitos.field("tipo_permissao_estorno"));
    // "T" allows every reversal, and "U" allows only reversing the last label.
    B_Estorno->setEnabled(tipo == "T");
    b_EstornaUltimaEtiqueta->setEnabled(tipo == "T" || tipo == "U");
}

void TF_ImpressaoEtiquetas::Habilita_Desabilita_Botoes(bool situacao)
{
    if (situacao) {
        AdrockDateTimeEdit1->setEnabled(Checkbox_Data->isChecked());
        Edit2->setEnabled(true);
        SpeedButton1->setEnabled(true);
        // Pieces are typed only when the line asks for a piece count and the product does not
        // require reading a label.
        const bool pecas = linha("INFORMAR_QTDE_PECAS").toInteger() == 1 && !estado.vProdutoExigeLeituraEtiqueta;
        AdrockSpinEdit1->setEnabled(pecas);
        aparenciaCampo(AdrockSpinEdit1, pecas);
        BitBtn3->setEnabled(true);
        B_Lote->setEnabled(true);
        aplicaDireitosEstorno();
        // A product entered by barcode keeps Edit2 enabled but looking read-only.
        aparenciaCampo(Edit2, !ProdutoPorCodigoBarras());
        B_UltimaEtiqueta->setEnabled(true);
        // AbortaProcesso is false while entry is open. The closing branch below sets it to true.
        estado.AbortaProcesso = false;
        return;
    }
    Edit2->clear();
    AdrockSpinEdit1->setValue(0);
    Label5->clear();
    AdrockDateTimeEdit1->setEnabled(Checkbox_Data->isChecked());
    for (QWidget* w : {static_cast<QWidget*>(Edit2), static_cast<QWidget*>(SpeedButton1),
                       static_cast<QWidget*>(AdrockSpinEdit1)})
        if (w->isEnabled()) w->setEnabled(false);
    // In multiple-labels mode, or on "D" and "E" lines, the confirm button stays as it is between
    // boxes.
    if (!estado.replicar && !umaLetra(origemLinha(), {"D", "E"})) {
        BitBtn3->setEnabled(false);
        LedConfirma->setAcesa(false);
    }
    B_Lote->setEnabled(false);
    B_Estorno->setEnabled(false);
    b_EstornaUltimaEtiqueta->setEnabled(false);
    aparenciaCampo(Edit2, false);
    aparenciaCampo(AdrockSpinEdit1, false);
    B_Producao->setEnabled(true);
    B_UltimaEtiqueta->setEnabled(false);
    // While production entry is closed, the order label field is open, so the next order can be
    // read.
    edtEtiqueta->setEnabled(true);
    aparenciaCampo(edtEtiqueta, true);
    estado.AbortaProcesso = true;
}

namespace {

// The automatic-weighing rule: the company's default for the line's kind of production. Gives
// nothing when the rule leaves the box as it is.
std::optional<bool> pesagemAutomaticaPadrao(const db::Query& parametros, const QString& origem, bool passoVariavel,
                                            bool deEntradaProduto)
{
    const auto parametro = [&](const char* coluna) {
        // A closed query, no row, or a value other than 1 all read as false.
        return parametros.isOpen() && !parametros.eof() && parametros.field(coluna).toInteger() == 1;
    };
    // Deboning and sausages use the production parameter, offal uses the offal one, and tendal
    // uses its own.
    if (origem == "D" || origem == "E") return parametro("IMPRESSAO_AUTOMATICA_PRODUCAO");
    if (origem == "M") return parametro("IMPRESSAO_AUTOMATICA_MIUDOS");
    if (origem == "I") {
        // For example, origin "I" on a variable standard-weight product gives nothing unless the
        // call comes from product entry, so the automatic box is left as it is.
        if (passoVariavel && !deEntradaProduto) return std::nullopt;
        // Origin "I" reads the offal parameter.
        return parametro("IMPRESSAO_AUTOMATICA_MIUDOS");
    }
    if (origem == "T") return parametro("IMPRESSAO_AUTOMATICA_TENDAL");
    // An unlisted origin leaves the box unchanged.
    return std::nullopt;
}

}  // namespace

void TF_ImpressaoEtiquetas::aplicaPesagemAutomaticaPadrao()
{
    // Called with both flags false, so origin "I" always takes the offal parameter here.
    if (auto v = pesagemAutomaticaPadrao(Q_Parametros, origemLinha(), false, false)) CheckBox2->setChecked(*v);
}

void TF_ImpressaoEtiquetas::ConfiguraPesoPadrao(bool deEntradaProduto)
{
    const auto regra = [&](bool passoVariavel) {
        if (auto v = pesagemAutomaticaPadrao(Q_Parametros, origemLinha(), passoVariavel, deEntradaProduto))
            CheckBox2->setChecked(*v);
    };
    db::Query funcionario;
    funcionario.setSql(kSqlFuncionario);
    funcionario.setText("USERNAME", U_ZELOR::UsuarioBanco());
    funcionario.open();
    const bool usaPesoPadrao = !funcionario.isEmpty() && funcionario.field("UTILIZA_PESO_PADRAO").toInteger() == 1;
    const bool permite = temDetalhes() && detalhe("PERMITE_PESO_PADRAO").toInteger() == 1;
    const QString tipo = temDetalhes() ? ui::toQString(detalhe("TIPO_PESO_PADRAO")) : QString();
    // The standard weight applies only when the operator uses it and details are open. A leftover
    // lot (loteSobra = 1) on an automatic standard product falls through to the last branch. For
    // example, PERMITE 1, TIPO "A" and loteSobra 1 give aplica false, and CheckBox5 ends
    // unchecked.
    const bool aplica = usaPesoPadrao && detalhesAbertos() && !(permite && tipo == "A" && estado.loteSobra == 1);
    // When the scale speaks the Prix protocol, automatic weighing is locked off in every branch.
    const bool semPrix = estado.parametroPeriferico.protocoloBalancaPrix == 0;

    if (aplica && permite && tipo == "A") {
        // Checking the box runs CheckBox5Click through its toggled connection, and so does every
        // programmatic change of this box below.
        CheckBox5->setChecked(true);
        CheckBox5->setVisible(true);
        // When reading a portioned label, the standard box is locked on and automatic weighing
        // stays available. Otherwise the operator may untick the standard weight, and automatic
        // weighing is forced off.
        if (estado.leituraEtiquetaPorcionado) {
            CheckBox5->setEnabled(false);
            CheckBox2->setEnabled(semPrix);
        } else {
            CheckBox5->setEnabled(true);
            CheckBox2->setEnabled(false);
            CheckBox2->setChecked(false);
        }
        // Only the automatic standard weight allows multiple labels.
        CheckBox1->setEnabled(true);
        cbPesoPadraoVariavel->setChecked(false);
        cbPesoPadraoVariavel->setVisible(false);
        return;
    }
    if (aplica && permite && tipo == "V") {
        CheckBox5->setEnabled(false);
        CheckBox5->setChecked(false);
        CheckBox5->setVisible(false);
        CheckBox2->setEnabled(semPrix);
        if (!semPrix) CheckBox2->setChecked(false);
        else regra(true);
        CheckBox1->setEnabled(false);
        cbPesoPadraoVariavel->setChecked(true);
        cbPesoPadraoVariavel->setVisible(true);
        cbPesoPadraoVariavel->setEnabled(false);
        return;
    }
    CheckBox5->setEnabled(false);
    CheckBox5->setChecked(false);
    CheckBox2->setEnabled(semPrix);
    if (!semPrix) {
        CheckBox2->setChecked(false);
    } else if ((estado.codigo_produto_new != estado.codigo_produto_old ||
                estado.id_item_tabela_pcp_new != estado.id_item_tabela_pcp_old) &&
               Edit2->isEnabled()) {
        regra(false);
    }
    CheckBox1->setEnabled(false);
    // Unchecking CheckBox1 also clears estado.replicar through its toggled connection.
    CheckBox1->setChecked(false);
    cbPesoPadraoVariavel->setChecked(false);
    cbPesoPadraoVariavel->setVisible(false);
}

void TF_ImpressaoEtiquetas::AtualizaBotaoPreEtiqueta()
{
    // A hidden button is left alone. A shown one is usable only while weighing is active.
    if (!btnLerPreEtiqueta->isHidden()) btnLerPreEtiqueta->setEnabled(estado.pesagemAtiva);
    // Pre-weighing makes the pieces field read-only. Nothing here turns that back.
    if (estado.vUtilizaPrePesagem) {
        AdrockSpinEdit1->setReadOnly(true);
        aparenciaCampo(AdrockSpinEdit1, false);
    }
}

void TF_ImpressaoEtiquetas::AjustaSeparadoresDecimais()
{
    formatoModulo().decimalSeparator = '.';
    formatoModulo().thousandSeparator = ',';
}

void TF_ImpressaoEtiquetas::ajustaPainelProcesso(bool possuiEtapas, int idProcesso, bool localizaOpCodBarra)
{
    // Window sizes are the outer sizes of the original: 16 pixels of border wide, 9 high.
    if (!possuiEtapas) {
        // Without stages, the processes column is hidden. The width drops by that column's width:
        // for example, a 200-pixel column gives 1035 − 200 − 16 = 819.
        pnlProcesso->setVisible(false);
        pnlProdutosProcessos->setVisible(false);
        B_SaldoProducao->setVisible(true);
        setFixedWidth(1035 - pnlProdutosProcessos->width() - 16);
    } else {
        pnlProcesso->setVisible(true);
        pnlProdutosProcessos->setVisible(true);
        B_SaldoProducao->setVisible(false);
        // The selectors are refilled before the login's process is selected. Signals are blocked
        // so the selection runs no handler, and a process not in the list gives index −1.
        preencheSeletoresLinhaProcesso();
        const QSignalBlocker bloqueio(cmbProcessoDetalhe);
        cmbProcessoDetalhe->setCurrentIndex(cmbProcessoDetalhe->findData(idProcesso));
        setFixedWidth(1023 - 16);
    }
    pnlEtiqueta->setVisible(localizaOpCodBarra);
    // The height is reduced by each hidden panel. For example, a hidden 40-pixel label panel and a
    // shown process panel give 195 − 40 = 155.
    int altura = 195;
    if (pnlEtiqueta->isHidden()) altura -= pnlEtiqueta->height();
    if (pnlProcesso->isHidden()) altura -= pnlProcesso->height();
    Panel3->setFixedHeight(altura);
}

void TF_ImpressaoEtiquetas::Timer1Timer()
{
    const bool serial = ComPortBalanca && ComPortBalanca->conectado();
    // The lamp is lit for a connected serial scale or a connected network socket.
    StatusBalanca->setAcesa(serial || ssClientBalanca->state() == QAbstractSocket::ConnectedState);
    // Without a connection the scale says nothing of its weight.
    if (!StatusBalanca->acesa() && !lblEstadoBalanca->text().isEmpty()) limpaEstadoBalanca();
    mostraSituacaoBanco();
}

void TF_ImpressaoEtiquetas::resizeEvent(QResizeEvent* event)
{
    ui::TF_Single_Form5::resizeEvent(event);
    if (criado_) FormResize();
}

void TF_ImpressaoEtiquetas::FormResize()
{
    // One row per 50 pixels, less one, and at least one. For example, 400 pixels give 400/50 − 1 =
    // 7 rows.
    ctrlProdutosLinhas = std::max(1, ctrlProdutos->height() / 50 - 1);
    // The row height shares the viewport among those rows with a floor of 20. For example, a
    // 380-pixel viewport over 7 rows gives 54.
    ctrlProdutos->verticalHeader()->setDefaultSectionSize(std::max(20, ctrlProdutos->viewport()->height() / ctrlProdutosLinhas));
}

void TF_ImpressaoEtiquetas::FormClose()
{
    // Weighing is marked inactive first, so readings after closing are not taken as active
    // weighing.
    estado.pesagemAtiva = false;
    if (estado.parametroPeriferico.TipoLeitor == "S" && ComPortLeitor) ComPortLeitor->fecha();
}

void TF_ImpressaoEtiquetas::FormDestroy()
{
    // The network client goes with the widgets, after this class: its end reaches no handler.
    if (ssClientBalanca) ssClientBalanca->disconnect(this);
    estado.objBalanca.reset();
    // Cleared before the list goes, so ComPortBalanca never points at a closed scale.
    ComPortBalanca = nullptr;
    for (auto& balanca : estado.FListaDeBalanca) {
        if (!balanca) continue;  // a network scale's place
        balanca->disconnect(this);
        if (balanca->conectado()) balanca->fecha();
    }
    estado.FListaDeBalanca.clear();
    // Restores the ',' decimal and '.' thousands format that FormCreate had changed.
    formatoModulo().decimalSeparator = ',';
    formatoModulo().thousandSeparator = '.';
}

// ---------------------------------------------------------------------------------------------
// What the screen reads from the login.

db::Variant TF_ImpressaoEtiquetas::linha(std::string_view coluna) const
{
    // Reads the column from the line row held by the login.
    return F_ImpressaoEtiquetasLogin.linha(coluna);
}

int TF_ImpressaoEtiquetas::empresaLinha() const
{
    return F_ImpressaoEtiquetasLogin.codigoEmpresaLinha();
}

QString TF_ImpressaoEtiquetas::origemLinha() const
{
    return F_ImpressaoEtiquetasLogin.v_origem;
}

int TF_ImpressaoEtiquetas::processoAtual() const
{
    const QComboBox* processos = F_ImpressaoEtiquetasLogin.cmbProcessos;
    // With no process selected, the result is 0. Otherwise it is the selected item's data as an
    // integer.
    return processos->currentIndex() < 0 ? 0 : processos->currentData().toInt();
}

bool TF_ImpressaoEtiquetas::semArquivoBalanca() const
{
    // An empty scale file name means no file, and configuraDispositivos then hides the switch.
    return F_ImpressaoEtiquetasLogin.arquivo_balanca.isEmpty();
}

OperatorPrompts::LabelButton TF_ImpressaoEtiquetas::mensagemRotulo(const std::string& texto, std::optional<int> tamanho,
                                                                   bool limpaTopo, bool simNao)
{
    OperatorPrompts::LabelMessage m;
    m.panelText = texto;
    m.panelFontSize = tamanho;
    // Only when limpaTopo is set is the top label given an empty text. Otherwise it is left unset.
    if (limpaTopo) m.topLabel = std::string();
    // A yes/no prompt shows Yes and No instead of Ok.
    m.showOk = !simNao;
    m.showYes = m.showNo = simNao;
    return operatorPrompts().labelMessage(m);
}

void TF_ImpressaoEtiquetas::aparenciaCampo(QWidget* campo, bool editavel)
{
    QPalette p = campo->palette();
    const QPalette padrao = campo->style()->standardPalette();
    // Only the colours change. A field may look read-only while still enabled, as Edit2 does for
    // barcode products.
    p.setColor(QPalette::Base, editavel ? QColor(Qt::white) : padrao.color(QPalette::Button));
    p.setColor(QPalette::Text, editavel ? QColor(Qt::black) : padrao.color(QPalette::Dark));
    campo->setPalette(p);
}

}  // namespace zelor::production
