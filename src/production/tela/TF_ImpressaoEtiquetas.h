#pragma once

#include "core/OperatorPrompts.h"
#include "db/Query.h"
#include "labels/GeradorEtiquetas.h"
#include "login/TF_ImpressaoEtiquetasLogin.h"
#include "production/tela/EstadoImpressaoEtiquetas.h"
#include "ui/TF_Single_Form5.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTableWidgetItem;
class QByteArray;
class QTcpSocket;
class QTimer;
class QToolButton;

namespace zelor::ui {
class Lampada;
class PreviaEtiqueta;
class TNumEdit;
}  // namespace zelor::ui

namespace zelor::production {

struct EtiquetaConfirmada;
class TF_ControleParadaProducao;
class TF_ImpressaoEtiquetaQuantidade;
class TF_ImpressaoEtiquetaSaldoProducao;
class TF_ImpressaoEtiquetasAlteraLote;
class TF_LeituraPreEtiqueta;

// Sort of the products column; the names are the tags of the ordering blocks of its query.
enum class TOrdemProdutosProcesso { DESCRICAO = 0, CODIGO_PRODUTO = 1, MAIS_PRODUZIDO = 2 };

// The production day: the server's date, or the day before when the transaction time sorts
// before a non-empty day start, both as HH24:MI ("6:00" is "06:00"). Without time of day.
db::DateTime diaProducao(const db::DateTime& dataServidor, const QString& horaTransacao, const QString& horaInicioDia);

// The production screen "Saída da Produção": the station's main screen. One class, because its
// handlers share one state and call each other; the handlers live in files by concern beside this
// header (frame and keys, dates, orders, line and process, products column and summary, product
// entry, product details, lots, and the actions that other parts of the station fill in).
//
// The login form owns the screen and stays open behind it: the screen reads the chosen line, the
// processes, the reversal rights, the origin and the scale file from it while it runs. The screen
// is the login's process panel, and the run observer of the label jobs it starts.
class TF_ImpressaoEtiquetas : public ui::TF_Single_Form5,
                              public login::PainelProcessoTela,
                              public labels::ObservadorExecucao {
    Q_OBJECT
public:
    explicit TF_ImpressaoEtiquetas(login::TF_ImpressaoEtiquetasLogin& login);
    ~TF_ImpressaoEtiquetas() override;

    // ---- Shared state (one table) and the login it reads from.
    EstadoImpressaoEtiquetas estado;
    login::TF_ImpressaoEtiquetasLogin& F_ImpressaoEtiquetasLogin;

    // ---- Queries of the screen.
    db::Query Q_Parametros;
    db::Query Q_Tara;
    db::Query Q_RecipienteIndustrial;
    db::Query Q_ListaBalanca;
    db::Query Q_ParametroNumeroEtiqueta;
    db::Query qryBalanca;
    db::Query Q_OrdemProducao;
    db::Query Q_OrdemProducaoDefault;
    db::Query Q_Prioridade_OP;
    db::Query Q_SaldoProducao;
    db::Query Q_Resumo;
    db::Query Q_BuscaOP;
    db::Query Q_DetalhesProduto;
    db::Query Q_Rastreabilidade;
    db::Query Q_BuscaLote;
    db::Query Q_BuscaLoteOP;
    db::Query Q_ParametroLote;
    db::Query Q_BuscaPallet;
    db::Query Q_BuscaPalletAnterior;
    db::Query Q_LayoutPallet;
    // The internal labels while the conference works on them.
    std::vector<TEtiquetaInterna> qEtq;

    // ---- Top tool bar.
    QToolButton* B_SaldoProducao = nullptr;
    QToolButton* btnEtqPallet = nullptr;
    QToolButton* btnCarregarGRF = nullptr;
    QToolButton* btnLerPreEtiqueta = nullptr;

    // ---- Left column: products to produce of the order and process.
    QFrame* pnlProdutosProcessos = nullptr;
    QComboBox* cmbItens = nullptr;        // "Todos", "Minha Estação"
    QComboBox* cmbClassificar = nullptr;  // "Descrição", "Código Produto", "Mais Produzido"
    QTableWidget* ctrlProdutos = nullptr;
    int ctrlProdutosLinhas = 7;           // rows shown (FormResize)

    // ---- Right column: production summary, slaughter-lot summary, pallet.
    QFrame* PnlResumo = nullptr;
    // The workstation's boxes and net kilograms of the running order and of the shift.
    QFrame* pnlNumerosEstacao = nullptr;
    QLabel* lblCaixasOrdem = nullptr;
    QLabel* lblPesoOrdem = nullptr;
    QLabel* lblCaixasTurno = nullptr;
    QLabel* lblPesoTurno = nullptr;
    QTableWidget* gradeResumo = nullptr;
    QFrame* pnlResumoLote = nullptr;
    QTableWidget* gradeResumoLote = nullptr;
    QFrame* PnlPallet = nullptr;
    QPushButton* b_pallet = nullptr;
    QPushButton* b_reabrirpallet = nullptr;
    QLabel* lblPalletProgramado = nullptr;
    QLabel* lblPalletProduzido = nullptr;
    QLabel* lblPalletSaldo = nullptr;
    QLabel* lb_UndProgramado = nullptr;
    QLabel* lb_UndProduzido = nullptr;
    QLabel* lb_UndSaldo = nullptr;
    QLabel* lb_Pallet = nullptr;
    ui::PreviaEtiqueta* previaEtiqueta = nullptr;  // the last label printed (a click enlarges it)

    // ---- Centre, upper panel.
    QFrame* Panel3 = nullptr;
    QComboBox* DBLookupComboBox2 = nullptr;   // line
    QFrame* pnlProcesso = nullptr;
    QComboBox* cmbProcessoDetalhe = nullptr;  // process
    QComboBox* cmbPrioridadeOP = nullptr;     // order
    QLabel* lblBalanca = nullptr;
    QComboBox* cmbBalanca = nullptr;          // scale
    ui::Lampada* StatusBalanca = nullptr;
    ui::Lampada* StatusBanco = nullptr;       // the database session
    ui::Lampada* StatusImpressora = nullptr;  // the label printer, after the last label
    QFrame* pnlEtiqueta = nullptr;
    QLineEdit* edtEtiqueta = nullptr;         // order label (F7)
    QLabel* Label22 = nullptr;                // lot number
    QLabel* Label16 = nullptr;                // lot description
    QLabel* Label17 = nullptr;                // slaughter lot
    QLabel* Label14 = nullptr;                // user
    QLabel* Label15 = nullptr;                // origin
    QGroupBox* gbRastreabilidadePc = nullptr;
    QLabel* lblPcProduzidas = nullptr;
    QLabel* lblPcRestante = nullptr;
    QLabel* lblPcTotais = nullptr;

    // ---- Centre, product group.
    QGroupBox* GroupBox1 = nullptr;
    QSpinBox* AdrockSpinEdit1 = nullptr;      // pieces (F3)
    QLineEdit* Edit2 = nullptr;               // product
    QToolButton* SpeedButton1 = nullptr;      // product search
    QDateEdit* AdrockDateTimeEdit1 = nullptr; // print date
    QCheckBox* Checkbox_Data = nullptr;
    QLabel* lblDataImpressao = nullptr;       // "&Data Impressão"
    QCheckBox* cbDataFixa = nullptr;
    QLabel* lblFixar = nullptr;               // "&Fixar"
    QGroupBox* GroupBox2 = nullptr;           // "Taras"
    QLabel* lblEmbalagem = nullptr;
    QLabel* lblPlastico = nullptr;
    QFrame* pnlTaraRecipienteIndustrial = nullptr;
    QComboBox* cmbRecipienteIndustrial = nullptr;
    QLabel* lblTaraRecipiente = nullptr;
    ui::TNumEdit* edtVaras = nullptr;
    QLabel* lblTaraVara = nullptr;
    QLabel* lblIndividual = nullptr;
    QLabel* lblColetiva = nullptr;
    QLabel* lblCarretilha = nullptr;
    QLabel* lblGancheira = nullptr;
    QLabel* Label5 = nullptr;                 // product description banner

    // ---- Centre, slaughter-lot panel (hidden at design).
    QFrame* pnlLoteAbate = nullptr;
    QTableWidget* DBCtrlGrid3 = nullptr;
    QPushButton* b_confirmaLote = nullptr;

    // ---- Centre, weights panel.
    QFrame* PnlPesos = nullptr;
    QLabel* lblPesoBruto = nullptr;
    QLabel* lblTara = nullptr;
    QLabel* lblPesoLiq = nullptr;
    QCheckBox* CheckBox5 = nullptr;             // "Peso Padrão"
    QCheckBox* cbPesoPadraoVariavel = nullptr;  // "&Peso Padrão Variável"
    ui::TNumEdit* ndtPesoPadrao = nullptr;
    QCheckBox* CheckBox2 = nullptr;             // "&Pesagem Automática"
    QCheckBox* CheckBox1 = nullptr;             // "&Múltiplas Etiquetas"
    QPushButton* BitBtn3 = nullptr;             // confirm
    ui::Lampada* LedConfirma = nullptr;
    QLabel* lblEstadoBalanca = nullptr;         // stable, moving or zero, as the scale says
    QLabel* lblAguardaZero = nullptr;           // the scale must return to zero first
    QToolButton* b_Liga = nullptr;              // automatic-weighing switch
    QFrame* pnlEtiquetaExpedida = nullptr;      // green banner
    QLabel* lblConfirmaPesagem = nullptr;

    // ---- Bottom tool bar.
    QFrame* ToolBar2 = nullptr;
    QToolButton* B_Producao = nullptr;
    QToolButton* btnProduto = nullptr;
    QToolButton* B_UltimaEtiqueta = nullptr;
    QToolButton* B_SegundaVia = nullptr;
    QToolButton* B_Estorno = nullptr;
    QToolButton* b_EstornaUltimaEtiqueta = nullptr;
    QToolButton* B_Tara = nullptr;
    QToolButton* B_Lote = nullptr;
    QFrame* pnlParar = nullptr;
    QToolButton* b_parar = nullptr;

    // ---- Timers and device components.
    QTimer* Timer1 = nullptr;             // connection lamp, 500 ms
    QTimer* Timer2 = nullptr;             // scale file polling, 500 ms
    QTimer* TimerLeitorUSB = nullptr;     // keyboard-scanner burst end, 200 ms
    QTimer* TimerEtiquetaLida = nullptr;  // 4000 ms, never started: a pause length
    // The scale port in use: an entry of the workstation's scale list (estado.FListaDeBalanca).
    devices::DispositivoSerial* ComPortBalanca = nullptr;
    QTcpSocket* ssClientBalanca = nullptr;
    std::unique_ptr<devices::DispositivoSerial> ComPortLeitor;

    // ================= Frame (TelaQuadro.cpp) =================
    void FormCreate();
    void FormShow();
    void Q_ParametrosAfterOpen();
    // Reopens Q_Parametros for the line's company (the session's company without a line).
    void reabreParametros();
    // Pieces of the show-time initialisation that a line change repeats.
    void abreBalancas();            // the workstation's scales and the first one's settings
    void configuraDispositivos();   // serial devices of the workstation
    void aplicaOrigem();            // origin of the boxes, its caption and the correction buttons
    void configuraPesoPadraoUsuario();
    void verificaCodigoFabrica();   // stops without a factory code where box numbers need one
    // "&Pesagem Automática" by the company's default for the line's kind of production.
    void aplicaPesagemAutomaticaPadrao();
    void aplicaDireitosEstorno();
    void Habilita_Desabilita_Botoes(bool situacao);
    void ConfiguraPesoPadrao(bool deEntradaProduto);
    void AtualizaBotaoPreEtiqueta();
    void AjustaSeparadoresDecimais();
    void Timer1Timer();
    // The database lamp and its hint from the session's state; the first sight of a lost
    // session says once that the station is reconnecting (TelaSinais.cpp).
    void mostraSituacaoBanco();
    void mostraSituacaoImpressora(const labels::SituacaoImpressora& situacao);
    void FormResize();
    void FormClose();
    void FormDestroy();
    // The login's process panel (its AtualizaPainelProcesso adjusts this screen).
    void ajustaPainelProcesso(bool possuiEtapas, int idProcesso, bool localizaOpCodBarra) override;
    // The run observer that a label job started here carries; it outlives the screen safely.
    std::shared_ptr<labels::ObservadorExecucao> observadorExecucao();

    // The login's current line column (Null without a line), company, origin letter and process.
    db::Variant linha(std::string_view coluna) const;
    int empresaLinha() const;
    QString origemLinha() const;  // the login's v_origem
    int processoAtual() const;    // the login's current process, 0 without one
    bool semArquivoBalanca() const;
    // The label message dialog: a panel text in a font size, the upper line emptied when asked,
    // OK only unless Yes and No are asked for.
    OperatorPrompts::LabelButton mensagemRotulo(const std::string& texto, std::optional<int> tamanho,
                                                bool limpaTopo, bool simNao = false);
    // Field look: editable (window colour, black text) or read-only (button face, grey text).
    static void aparenciaCampo(QWidget* campo, bool editavel);

    // ================= Print date (TelaDatas.cpp) =================
    void AdrockDateTimeEdit1Change();
    void AdrockDateTimeEdit1Exit();
    void lblDataImpressaoClick();
    void lblFixarClick();
    void AtualizaControleDataImpressao();
    void DefineDataProducao();
    // The production day and print date at the moment a box is confirmed (keeps a print date the
    // operator typed or fixed).
    void atualizaDiaProducao();
    db::DateTime dataImpressao() const;
    void setDataImpressao(const db::DateTime& data);

    // ================= Keys (TelaTeclas.cpp) =================
    // The screen's key map; true when the key was handled and consumed.
    bool FormKeyDown(QKeyEvent* event);

    // ================= Orders (Ordens.cpp) =================
    void LocalizaOrdemProducao(const QString& codigo_produto);
    void LocalizaProximaOrdem();
    // No active order for the product: the operator is told so and product entry locks.
    void semOrdemParaProduto(const QString& codigo_produto);
    void reabreOrdemProducao(const QString& codigo_produto);
    void Q_OrdemProducaoAfterOpen();
    void Q_OrdemProducaoAfterScroll();
    // Moves the order list and its selector to an order (0: none); false when not listed.
    bool selecionaOrdem(double idTabelaPcp);
    double ordemSelecionada() const;  // the selector's key, 0 without one
    void cmbPrioridadeOPClick();
    void cmbPrioridadeOPCloseUp();
    void edtEtiquetaExit();
    void B_ProducaoClick();
    void VerificaQuantidadeProduzida();
    void b_pararClick();

    // ================= Line and process (LinhaProcesso.cpp) =================
    void DBLookupComboBox2Enter();
    void DBLookupComboBox2CloseUp();
    void cmbProcessoDetalheEnter();
    void cmbProcessoDetalheCloseUp();
    void preencheSeletoresLinhaProcesso();
    void reiniciaListaOrdens();
    void reiniciaSelecao(bool desligaConfirmacao);

    // ================= Products column (ProdutosResumo.cpp) =================
    void atualizarGridProdutosProcessos(const QString& nomeComputador, TOrdemProdutosProcesso ordem,
                                        int filtroMinhaEstacao, int idProcesso, double idTabelaPcp);
    void atualizaColunaProdutos();  // with the screen's choices
    void ctrlProdutosClick(int linha);
    bool estacaoTemProdutos();

    // ================= Summary of the workstation's boxes (ResumoProducao.cpp) =================
    void BuscaResumoProducao(const QString& usuario, double idTabelaPcp);
    void resumoRolado(int valor);    // at the end of the grid: the next page of older boxes
    // The grid's box number, weight and time columns as wide as what they show (tela/ColunaResumo.cpp).
    void ajustaColunasResumo();
    // The station's figures of the order and of the shift since the login (NumerosEstacao.cpp).
    void atualizaNumerosEstacao(double idTabelaPcp, const QString& terminal);
    // The box recorded behind a row of the summary grid; none for a row shown before its box
    // was recorded (the provisional row of a run still printing).
    struct CaixaResumo {
        QString numero;
        QString id;
        bool estornada = false;
    };
    std::optional<CaixaResumo> caixaDoResumo(int linha) const;
    static constexpr int kPapelIdCaixaResumo = Qt::UserRole + 1;
    static constexpr int kPapelCaixaEstornada = Qt::UserRole + 2;
    static constexpr int kPapelDataEtiquetaResumo = Qt::UserRole + 3;  // the label's time, sortable
    // A box as the database holds it, read by its id: what the summary, the products column and
    // the figures beside them add when a label run records it or this screen reverses it.
    struct CaixaProduzida {
        QString id;
        QString numero;
        QString codigoProduto;
        QString hora;          // HH24:MI, as the summary shows it
        QString dataEtiqueta;  // the label's time, "YYYY-MM-DD HH24:MI:SS.US"
        qint64 gramas = 0;     // its net weight in whole grams
        bool estornada = false;
        double idTabelaPcp = 0;
        QString idItemTabelaPcp;
        std::optional<double> idProcesso;
        QString nomeTerminal;
    };
    // The box of a label run's label, and a box this screen reversed: each read once, added to
    // (or marked in) the summary and the products column, then told to caixaGravada or
    // caixaEstornada.
    void resumoAposEtiqueta(const db::Variant& idCaixa) override;
    void saldoAposEtiqueta(const db::Variant& idCaixa) override;
    void mostraEstornoNoResumo(const db::Variant& idLoteEntrada);
    // The provisional row of a confirmed box, shown until its run settles the box.
    void mostraCaixaProvisoria(const QString& numero, double pesoLiquido);

signals:
    // A box of this workstation's label runs, recorded and kept (its label printed, or left
    // pending), and a box reversed on this screen, as the database holds it once that is done.
    void caixaGravada(const TF_ImpressaoEtiquetas::CaixaProduzida& caixa);
    void caixaEstornada(const TF_ImpressaoEtiquetas::CaixaProduzida& caixa);

public:

    // ================= Product entry (EntradaProduto.cpp) =================
    void Edit2Enter();
    void Edit2Change();
    void Edit2Edited();
    void reiniciaEntradaProduto();
    void Edit2KeyDown(QKeyEvent* event);
    // The character handling of the product field; false when the character is dropped.
    bool Edit2KeyPress(QChar caractere);
    void Edit2Exit();
    // The setup behind Edit2Exit; a refusal ends it.
    void configuraEntradaProduto();
    void preparaProduto(const std::optional<TEtiquetaPorcionado>& porcionado);  // checks, refusals
    void carregaDetalhesProduto();   // the order item's product details
    void aplicaDetalhesProduto();    // banner, pieces, lot, weight range, dates
    void produtoSemDetalhes();       // the product is not the order's: replace the order?
    void controlePecasProduto();     // tare, piece control and dates of every product
    // Refuses the product: its message, the field again; ends the setup.
    [[noreturn]] void recusaProduto(const std::string& texto, int tamanho, bool zeraOrdem);
    void limpaLegendasLote();
    void SpeedButton1Click();
    void btnProdutoClick();
    std::string sqlPesquisaProduto() const;
    // The product the field names: the product of a portioned label, otherwise the field's text.
    QString produtoDoCampo() const;

    // ================= Product details (DetalhesProduto.cpp) =================
    bool ProdutoPorCodigoBarras();
    void AtualizaRastreabilidadePecas(const QString& codigoProduto, double idItemTabelaPcp);
    void abreDetalhesProduto(double ordemProducao, const db::Variant& idItem, const QString& codigoProduto);
    bool detalhesAbertos() const { return Q_DetalhesProduto.isOpen(); }
    bool temDetalhes() const { return Q_DetalhesProduto.isOpen() && !Q_DetalhesProduto.isEmpty(); }
    db::Variant detalhe(std::string_view coluna) const;
    void mostraDescricaoProduto(const QString& descricao, bool ajustaFonte);

    // ================= Lots (Lotes.cpp) =================
    void BuscaLote();
    void CarregaParametroLote();
    // The lot button: the operator's own lot for one run or definitively (Lotes.cpp).
    bool podeAlterarLote();
    void aplicaLoteOperador(const TF_ImpressaoEtiquetasAlteraLote& dialogo);

    // ================= Slaughter lots (LotesAbate.cpp) and shelves (Prateleiras.cpp) =========
    void ConfiguraPainelLoteAbate();
    bool DestinoExigeLoteAbate(const db::Variant& idOrdemVenda);
    void PreparaLotesAbateOP(double idTabelaPcp);
    void PreencheLotesAbate();
    void b_confirmaLoteClick();
    // The grid's keys: F3, Left and Right change column; Enter moves on and stores a full row;
    // Up and Down store the row and move, Down on the last row appending one.
    void moveGradeLoteAbate(int tecla);
    void focaLoteAbate();
    void novaLinhaLoteAbate();
    int somaPecasLotesAbate();  // the rows' pieces, shown as the box's pieces
    bool ValidaLoteOP(int linhaGrade);
    bool validaLoteDaLinha(int linhaGrade);
    void DBCtrlGrid3ItemChanged(QTableWidgetItem* item);
    void confirmaEdicaoLoteAbate();
    bool gravaLinhaLoteAbate();
    void Q_ResumoAfterScroll();

    // ================= Pallets (Pallets.cpp) =================
    void habilitarPallet(bool habilita);
    // The item's open pallet, opened by the server unless another station opened it meanwhile.
    double CriaPallet(const QString& codigoProduto, double codigoAlmoxarifado, double idItemTabelaPcp);
    // Closes the pallet (stored at the item's address when it is addressed automatically).
    void ConcluirPallet(double idPallet);
    // The pallet's label, printed by a run of its own (also the reprint of a reversal).
    void ImprimeEtiquetaPallet(double idPallet);
    // Closes the pallet and prints its label unless another station or step closed it already;
    // then shows the next pallet.
    bool encerraPallet(double idPallet);
    double layoutEtiquetaPallet();
    void imprimeEtiquetaPallet(double idPallet, double layout);
    void palletMudouEmOutraEstacao(double idPallet);
    // True when this call closed the pallet.
    bool fechaPallet(double idPallet);
    void b_palletClick();
    void b_reabrirpalletClick();
    void btnEtqPalletClick();
    // Q_BuscaPallet's after-open step; true when it closed the full pallet.
    bool Q_BuscaPalletAfterOpen();
    void abreBuscaPallet();
    double buscaPalletAnterior(double idPallet);  // 0 when there is none
    void mostraPalletAnterior(double idAnterior);
    db::Variant itemPallet(std::string_view coluna) const;  // the order item row's column
    QString formataQuantidadePallet(double quantidade) const;

    // ================= Label emission (Emissao.cpp, EmissaoEtiqueta.cpp, EmissaoGRF.cpp) ========
    // The confirm button: the screen's checks, then the box's label job, started without waiting.
    void BitBtn31Click();
    // The same confirmation when a scale that weighs on request answers with its data packet.
    void BitBtn31ClickPacoteBalanca();
    // Builds the job of qtdEtq labels and starts its run; numeroCaixa empty takes a new number.
    // Gives the box number used (empty when the product field is blank and nothing ran). While a
    // box confirmed in the multiple-labels mode waits in its quantity dialog, the job is that box
    // as it was confirmed.
    QString ImprimeEtiqueta(int qtdEtq, const QString& numeroCaixa, bool somenteImpressao);
    // Whether boxes of that product are printed at all.
    bool ImprimirEtiqueta(const QString& codigo_produto);
    // The layouts of the current order's items, and the graphic packages button.
    void reabreGRF();
    void Q_GRFBeforeOpen();
    void Q_GRFAfterOpen();
    void Q_CarregaGRFAfterOpen();
    db::Query Q_GRF;
    db::Query Q_CarregaGRF;
    // The box numbers printed by a quantity run, each in single quotes, joined by " , ".
    QString clausula_in;
    // The observer of the next run started in place of the screen's own (the quantity dialog's
    // observer, which shows the run's progress too); taken by the run that starts.
    std::shared_ptr<labels::ObservadorExecucao> observadorProximaExecucao;

    // ================= Production stops (Paradas.cpp) =================
    // The production-stop form (created once, then kept) with its idle detection.
    TF_ControleParadaProducao* F_ControleParadaProducao = nullptr;
    TF_ControleParadaProducao& controleParada();
    void iniciaControleParadas();
    void paradaAtualizaLinha();
    void paradaSetIdTabelaPCP(double idTabelaPcp);
    void paradaInicia(double idTabelaPcp);
    // A box confirmed: the production-stop control's idle time starts over.
    void AtividadeEstacao();

    // ================= Graphic packages (PacotesGRF.cpp) =================
    void btnCarregarGRFClick();

    // ================= Production balance (SaldoProducao.cpp) =================
    // The balance window (created once, then kept), not modal.
    TF_ImpressaoEtiquetaSaldoProducao* F_ImpressaoEtiquetaSaldoProducao = nullptr;
    void B_SaldoProducaoClick();

    // ================= Quantity labels (QuantidadeEtiquetas.cpp) =================
    // The quantity-label dialog (created once, then reused), modal; it prints through
    // ImprimeEtiqueta.
    TF_ImpressaoEtiquetaQuantidade* F_ImpressaoEtiquetaQuantidade = nullptr;
    TF_ImpressaoEtiquetaQuantidade& dialogoQuantidade();
    void ExibeQuantidadeEtiquetas();
    // Stops a quantity run after its label in hand and closes the dialog once the run ended.
    void paraExecucaoQuantidade();
    bool dialogoQuantidadeAberto() const;

    // ================= Tare and containers (Tara.cpp, Recipiente.cpp) =================
    void Atualiza_Tara();
    void ConfiguraRecipienteIndustrial();
    void SugereRecipienteIndustrial();
    void CalculaTaraRecipiente();
    void edtVarasKeyDown(int tecla);
    void B_TaraClick();

    // ================= Standard weight and pieces (PesoPadrao.cpp, Pecas.cpp) =================
    void CheckBox5Click();
    void AtualizaPesoPadrao();
    void ndtPesoPadraoEnter();
    void ndtPesoPadraoExit();
    void AdrockSpinEdit1Enter();
    void AdrockSpinEdit1Change();
    void AdrockSpinEdit1Exit();
    void AdrockSpinEdit1KeyDown(int tecla);

    // ================= Scales and automatic weighing (Balancas.cpp, PesagemAutomatica.cpp) =========
    void CriaListaBalancas();
    void ConectaBalanca();
    // Looks for the serial scale on the ports without waiting; the port found (or the warning
    // that none answered) once the search ends.
    void detectaPortaBalanca();
    // The serial port of the scale item chosen (its entry in the workstation's scale list), and
    // whether it is the port in use and connected.
    devices::DispositivoSerial* portaBalancaEscolhida() const;
    bool balancaSerialConectada() const;
    void ExibeComboBalanca();
    void cmbBalancaClick();
    void ComDataPacketBalancaPacket(const QByteArray& pacote);
    void ssClientBalancaRead();
    void Timer2Timer();
    // A serial scale that went away: its port is closed (the lamp goes off), the reading it left
    // on the panel is dropped and the operator told.
    void balancaDesconectada(const QString& mensagem);
    // A scale that sends its readings by itself (neither one that weighs on request, nor a scale
    // file, nor the typed standard weight, nor a workstation without a scale).
    bool balancaEnviaSozinha() const;
    // Something arrived from the scale in use: its silence watch starts over.
    void balancaFalou();
    // The connection of a scale that sends by itself was lost (port gone, network client
    // disconnected, or silent for longer than its readings allow): the weights shown go to zero
    // and the confirm button and its lamp off until a new stable reading turns them on.
    void leituraBalancaPerdida();
    QTimer* TimerSilencioBalanca = nullptr;
    // The reading's outcome on the screen: weights, the net to record, the confirm button and lamp,
    // and the automatic confirmation.
    void aplicaLeitura(const devices::ResultadoLeitura& r);
    // The screen's side of a reading, and what a reader changed in it.
    devices::EstadoPesagem estadoPesagem() const;
    void guardaEstadoPesagem(const devices::EstadoPesagem& e);
    // One message of the scale in use through its reader, applied to the screen (after the
    // generic routine's wait, on a timer); confirmaAoLer confirms the box once it is applied.
    void despachaLeitura(std::string_view mensagem, bool confirmaAoLer = false);
    void leLeitura(std::string_view mensagem, bool confirmaAoLer);
    void leituraAguardada();
    // The generic routine's message waiting for its time: the newest one the scale sent.
    struct LeituraAguardada {
        std::string mensagem;
        bool confirma = false;
    };
    std::optional<LeituraAguardada> leituraAguardada_;
    QTimer* TimerEsperaBalanca = nullptr;
    // The tare as the screen shows it.
    double taraMostrada() const;
    // The model of the scale item in use, trimmed and upper-cased.
    std::string modeloBalanca() const;
    // The confirm button and its lamp, together.
    void confirmacao(bool ligada);
    // The scale's state beside the weights, from a reading, or cleared (EstadoBalanca.cpp).
    void mostraEstadoBalanca(const devices::ResultadoLeitura& r);
    void limpaEstadoBalanca();
    // The gross and net weights on the panel, in a weight mask.
    void mostraPesos(double bruto, double liquido, const char* mascara = "###0.000");
    // The automatic-weighing switch, set and its handler run.
    void ligaPesagem(bool ligada);
    void Liga();
    void Desliga();
    void ConfirmaPesagemAutomatica();

    // ================= Corrections (Correcoes.cpp, SegundaVia.cpp, Estorno.cpp) =================
    void B_UltimaEtiquetaClick();
    void B_SegundaViaClick();
    void B_EstornoClick();
    void b_EstornaUltimaEtiquetaClick();
    // A recorded box by its number, with its layouts, flags and origin.
    db::Query Q_Produto;
    // The last label printed at this workstation.
    db::Query Q_UltimaEtiqueta;
    bool PermiteImpressao2Via(const QString& usuario);
    bool PermiteReimpressaoEtiquetas(const QString& usuario);
    void abreCaixa(const QString& numeroCaixa);  // reopens Q_Produto
    // Scale readings paused while a correction runs (either scale connection active), and resumed.
    void pausaPesagem();
    void retomaPesagem();
    void fechaLeitorTela();
    // The screen as production leaves it after a correction.
    void restauraAposCorrecao();
    void retomaAtivacao();
    // Starts the print of the box in Q_Produto (numero_caixa) without recording a box: a copy,
    // recorded with the box, the station and the reason given (none for the last-label reprint).
    void reimprimeCaixa(const db::Variant& idMotivoSegundaVia);
    void preencheValoresCaixa(labels::TEtiqueta& job) const;
    // Refuses (with its message) a box of another area, or a reversed one; true when it may go on.
    bool verificaArea(const QString& numeroCaixa);
    bool recusaEstornada(const QString& numeroCaixa);
    // At the start: the workstation's boxes left recorded with their label pending by a station
    // that stopped, listed in a dialog where each one's label is printed again or the box is
    // cancelled with a reason (correcoes/CaixasPendentes.cpp).
    void avisaCaixasPendentes();
    // The database steps of one reversal, in one server call. False, with the operator's
    // message, when the server refused the operator's reversal right.
    bool estornaCaixa(const db::Variant& idLoteEntrada, const db::Variant& idMotivo, bool producaoAutomatica,
                      const std::string& numero);
    // True (with the operator's message) for a box that an operator who may reverse only his
    // own last label did not record.
    bool recusaCaixaDeOutroOperador(const db::Variant& idLoteEntrada, const std::string& numero);
    void entraModoEstorno();
    void fechaEstorno(bool atualizaData);
    void atualizaAposEstorno(const db::Variant& idLoteEntrada);

    // ================= Lots, pallets, pre-labels and the label conference ====================
    // Label emission: the steps of a confirmation that lots, pallets and pre-labels carry out.
    // The shelf decision of the next box (Prateleiras.cpp).
    void VerificaPrateleira();
    // A complete pallet of the order item is closed and its label printed before the next box
    // (Pallets.cpp).
    void ConcluiPalletCompleto();
    // The slaughter-lot lines of the box, the lines without pieces dropped; false when there is
    // no line (LotesAbate.cpp).
    bool PreparaLinhasLoteAbate();
    // The box's slaughter lots for its job, shown in the lot summary before the box exists; the
    // list starts empty for the next box (LotesAbate.cpp).
    std::shared_ptr<std::vector<labels::TLoteAbate>> ListaLotesAbateCaixa();
    // The lot button (Lotes.cpp).
    void B_LoteClick();
    // Pre-labels, scanners and the internal-label conference (LeitorCodigo.cpp,
    // PreEtiquetas.cpp, ConferenciaEtiquetas.cpp).
    void btnLerPreEtiquetaClick();
    void BuscaProdutoPorEAN(const QString& codigo);
    void TimerLeitorUSBTimer();
    // Opens the serial scanner of the workstation (nothing for a keyboard-type scanner).
    void AbrePortaLeitorTela();
    void DataPacketLeitorPacket(const QByteArray& pacote);
    void RoteiaLeituraScanner();
    bool ConfereEtiquetasInternas(bool forcar);
    // The pre-label reading on screen, which takes the serial scanner's packets while it shows.
    TF_LeituraPreEtiqueta* leituraPreEtiqueta = nullptr;

    // ---- Run observer (a label job's effects on the screen).
    void inicio(int total) override;
    void etiquetaConcluida(int numero, int total) override;
    void atualizaRastreabilidade() override;
    void atualizaResumo() override;
    bool atualizaPallet() override;
    void atualizaSaldoProducao() override;
    void mostraConfirmacao(bool visivel) override;
    void etiquetaZpl(const std::string& zpl, int dpi, bool impressa) override;
    void situacaoImpressora(const labels::SituacaoImpressora& situacao) override;
    void fim() override;

    // ================= Closing (TelaEncerramento.cpp) =================
    // Every way of closing the screen (Esc, "&Sair", the window's close, a logoff) waits for the
    // label runs: they stop after their label in hand (a confirmed box still waiting prints its
    // label), the screen says that labels are still printing and takes no new box, and it closes
    // once the last run ended. The user-interface thread never waits meanwhile.
    bool encerrando() const { return encerrando_; }
    QLabel* lblEncerramento = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void done(int resultado) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool FormKeyPress(QWidget* focused) override;

private:
    // The confirmation's steps (Emissao.cpp).
    void confirma(bool doPacoteBalanca);
    bool verificaConfirmacao();
    bool verificaDataImpressao();
    void verificaPesoPadraoVariavel();
    void emiteCaixa();
    void emiteMultiplasEtiquetas();
    void balancaAposEtiqueta();
    // Reopens Q_ParametroLote for the lot shown; true when it is a raw-material return lot.
    bool loteRetornoMateriaPrima();
    // The label job of the box the screen shows, read now and changing nothing on the screen
    // (EmissaoEtiqueta.cpp); then numbered and started with its count of labels, the screen made
    // ready for the next box. A further run of the same box goes without its pre-label and, where
    // the product takes them, without its internal labels: they went with the first.
    std::shared_ptr<EtiquetaConfirmada> preparaEtiqueta(bool somenteImpressao);
    QString iniciaEtiqueta(EtiquetaConfirmada& preparada, int qtdEtq, const QString& numeroCaixa);
    // The box confirmed in the multiple-labels mode while its quantity dialog is open.
    std::shared_ptr<EtiquetaConfirmada> etiquetaConfirmada_;
    // Serial scans that came while that box's quantity was typed (before its run started), read
    // in their order once the run starts or the dialog closes (LeitorCodigo.cpp).
    bool retemLeituras() const;
    void liberaLeiturasRetidas();
    std::vector<QByteArray> leiturasRetidas_;
    void rearma();
    [[noreturn]] void recusa(const std::string& texto, int tamanho);
    void finalConfirmacao();
    // Construction (TelaComponentes.cpp, TelaTextos.cpp).
    void criaComponentes();
    void criaBarraSuperior();
    void criaColunaProdutos();
    void criaPainelSuperior();
    void criaGrupoProduto();
    void criaPainelLoteAbate();
    void criaPainelPesos();
    void criaColunaResumo();
    void criaNumerosEstacao();
    void criaBarraInferior();
    void ligaEventos();
    void ligaEventosPesagem();
    void retranslate();
    // Each concern's file sets the statements of the queries it owns.
    void preparaConsultasQuadro();
    void preparaConsultasOrdens();
    void preparaConsultasProdutos();
    void preparaConsultasDetalhes();
    void preparaConsultasLotes();
    void preparaConsultasPallets();

    // Closing: true when the screen must wait for runs (they were asked to stop).
    bool aguardaExecucoesAoFechar();
    void verificaEncerramento();
    QTimer* TimerEncerramento = nullptr;
    bool encerrando_ = false;
    // The loss of the session (its count) that the database lamp has told of.
    int perdaMostrada_ = 0;

    class Observador;
    std::shared_ptr<Observador> observador_;
    bool criado_ = false;
    // What the summary shows: its order, workstation and process, and how many of the newest
    // boxes it has fetched (its grid holds the newest of them, as a fresh read would).
    struct FiltroResumo {
        double idTabelaPcp = 0;
        QString nomeTerminal;
        int filtraProcesso = 0;
        int idProcesso = 0;
        bool operator==(const FiltroResumo&) const = default;
    };
    FiltroResumo filtroResumoDe(double idTabelaPcp);
    bool pertenceAoResumo(const CaixaProduzida& caixa, const FiltroResumo& filtro) const;
    std::optional<FiltroResumo> filtroResumo_;
    int linhasResumo_ = 0;
    // What the workstation had recorded when the shift began (the login), for the shift's figures.
    struct NumerosEstacao {
        long long caixas = 0;
        double peso = 0;
    };
    struct InicioTurno {
        QString terminal;
        NumerosEstacao numeros;
    };
    std::optional<InicioTurno> inicioTurno_;
    // Set while the summary or the products column is being changed by one box: a change cut
    // short (its read failed) leaves it set, and the next one reads the whole again.
    bool resumoIncompleto_ = false;
    bool colunaIncompleta_ = false;
    // The box of the label just over, read once for the summary and the products column.
    std::optional<CaixaProduzida> caixaLida(const db::Variant& id);
    std::optional<CaixaProduzida> caixaDaEtiqueta_;
    void incluiNoResumo(const CaixaProduzida& caixa);
    void preencheLinhaResumo(int linha, const CaixaProduzida& caixa);
    void removeLinhasProvisorias();
    // The products column's figures: what the workstation's box adds to the row of its item; false
    // when the column must be read again (the box moved its row in the sort).
    bool somaNaColunaProdutos(const CaixaProduzida& caixa);
    // What the products column shows: its order, process, filter and sort.
    QString filtroColuna_;
    QString filtroColunaAtual();
    bool lendoArquivoBalanca_ = false;
};

}  // namespace zelor::production
