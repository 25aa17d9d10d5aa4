#include "production/correcoes/TF_ImpressaoEtiquetasDetalhe.h"

#include "core/EAbort.h"
#include "core/OperatorPrompts.h"
#include "core/Traducao.h"
#include "db/U_ZELOR.h"
#include "devices/PortasDispositivos.h"
#include "dialogs/TF_PesquisaGlobal5.h"
#include "production/tela/TF_ImpressaoEtiquetas.h"
#include "ui/Guarded.h"
#include "ui/Lampada.h"
#include "ui/SoundPlayer.h"
#include "ui/VariantText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QFile>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSerialPort>
#include <QStyle>
#include <QToolButton>

namespace zelor::production {

namespace {

// A box that is still in stock, by its number (PRE_ETIQUETA 0) or by the pre-label of its
// automated production (PRE_ETIQUETA 1). A pre-label whose box link was removed still gives its
// row, without a box, with the automated production's last error.
const char* const kSqlEtiqueta = R"(SELECT /*PRG# 4903*/ L.NUMERO_CAIXA, L.DATA_PRODUCAO, PL.NUMERO_LOTE, L.QUANTIDADE, L.TARA_TOTAL,
       TO_CHAR(P.CODIGO_PRODUTO, 'FM00000000') CODIGO_PRODUTO, P.CODIGO_PRODUTO COD_PRODUTO, P.DESCRICAO,
       L.PESO + L.TARA_TOTAL PESO_BRUTO, L.PESO PESO_LIQUIDO,
       CASE WHEN L.SEGUNDA_VIA = 1 THEN '2ª VIA' ELSE '' END SEGUNDA_VIA,
       IT.ID_IDIOMA, L.USUARIO_CRIACAO, L.CANCELADO, L.ID_LOTE_ENTRADA, L.ID_TABELA_PCP,
       COALESCE(PD.PESAGEM_GERADA_PROCESSO_AUTOM, 0) PESAGEM_GERADA_PROCESSO_AUTOM,
       CAST(NULL AS text) MENSAGEM_ERRO, CAST(NULL AS numeric) ID_PRE_ETIQUETA, L.DATA_ETIQUETA,
       EXTRACT(EPOCH FROM (LOCALTIMESTAMP - L.DATA_ETIQUETA)) LIMITE_SEGUNDOS_ETIQUETA
  FROM ZELOR_PCP.LOTE_ENTRADA L
  JOIN ZELOR_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO
  JOIN ZELOR_MAT.MATERIAL M ON M.CODIGO_MATERIAL = P.CODIGO_MATERIAL
  LEFT JOIN ZELOR_PCP.PARAMETRO_LOTE PL ON PL.ID_PARAMETRO_LOTE = L.ID_PARAMETRO_LOTE
  LEFT JOIN ZELOR_PCP.ITEM_TABELA_PCP IT ON IT.ID_ITEM_TABELA_PCP = L.ID_ITEM_TABELA_PCP
  LEFT JOIN ZELOR_PEC.PESAGEM_DESOSSA PD ON PD.ID_LOTE_ENTRADA = L.ID_LOTE_ENTRADA
 WHERE CAST(:PRE_ETIQUETA AS integer) = 0
   AND L.NUMERO_CAIXA = CAST(:numero_caixa AS text)
   AND L.EXPEDIDO = 0
   AND L.ID_ITEM_LOTE_DEVOLUCAO IS NULL AND L.ID_ITEM_RECEPCAO_PRODUTO IS NULL AND L.ID_ITEM_PEDIDO_LOTE IS NULL
UNION ALL
SELECT L.NUMERO_CAIXA, L.DATA_PRODUCAO, PL.NUMERO_LOTE, L.QUANTIDADE, L.TARA_TOTAL,
       TO_CHAR(P.CODIGO_PRODUTO, 'FM00000000'), P.CODIGO_PRODUTO, P.DESCRICAO,
       L.PESO + L.TARA_TOTAL, L.PESO,
       CASE WHEN L.SEGUNDA_VIA = 1 THEN '2ª VIA' ELSE '' END,
       IT.ID_IDIOMA, L.USUARIO_CRIACAO, L.CANCELADO, L.ID_LOTE_ENTRADA, L.ID_TABELA_PCP,
       COALESCE(PD.PESAGEM_GERADA_PROCESSO_AUTOM, 0),
       A.MENSAGEM_ERRO, A.ID_PRE_ETIQUETA, L.DATA_ETIQUETA,
       EXTRACT(EPOCH FROM (LOCALTIMESTAMP - L.DATA_ETIQUETA))
  FROM ZELOR_PCP.PRODUCAO_AUTOMATICA A
  LEFT JOIN ZELOR_PCP.LOTE_ENTRADA L ON L.ID_LOTE_ENTRADA = A.ID_LOTE_ENTRADA
  LEFT JOIN ZELOR_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO
  LEFT JOIN ZELOR_PCP.PARAMETRO_LOTE PL ON PL.ID_PARAMETRO_LOTE = L.ID_PARAMETRO_LOTE
  LEFT JOIN ZELOR_PCP.ITEM_TABELA_PCP IT ON IT.ID_ITEM_TABELA_PCP = L.ID_ITEM_TABELA_PCP
  LEFT JOIN ZELOR_PEC.PESAGEM_DESOSSA PD ON PD.ID_LOTE_ENTRADA = L.ID_LOTE_ENTRADA
 WHERE CAST(:PRE_ETIQUETA AS integer) = 1
   AND CAST(A.ID_PRE_ETIQUETA AS text) = CAST(:numero_caixa AS text)
   AND (L.ID_LOTE_ENTRADA IS NULL
        OR (L.EXPEDIDO = 0 AND L.ID_ITEM_LOTE_DEVOLUCAO IS NULL AND L.ID_ITEM_RECEPCAO_PRODUTO IS NULL
            AND L.ID_ITEM_PEDIDO_LOTE IS NULL)))";

// The latest box in stock of a product.
const char* const kSqlProduto = R"(SELECT /*PRG# 4903*/ L.NUMERO_CAIXA, L.DATA_PRODUCAO, PL.NUMERO_LOTE, L.QUANTIDADE, L.TARA_TOTAL,
       TO_CHAR(P.CODIGO_PRODUTO, 'FM00000000') CODIGO_PRODUTO, P.CODIGO_PRODUTO COD_PRODUTO, P.DESCRICAO,
       L.PESO + L.TARA_TOTAL PESO_BRUTO, L.PESO PESO_LIQUIDO,
       CASE WHEN L.SEGUNDA_VIA = 1 THEN '2ª VIA' ELSE '' END SEGUNDA_VIA,
       LE.ID_IDIOMA, L.USUARIO_CRIACAO, L.ID_LOTE_ENTRADA, L.ID_TABELA_PCP
  FROM ZELOR_PCP.LOTE_ENTRADA L
  JOIN ZELOR_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO
  JOIN ZELOR_MAT.MATERIAL M ON M.CODIGO_MATERIAL = P.CODIGO_MATERIAL
  LEFT JOIN ZELOR_PCP.PARAMETRO_LOTE PL ON PL.ID_PARAMETRO_LOTE = L.ID_PARAMETRO_LOTE
  LEFT JOIN ZELOR_VEN.LAYOUT_EXP LE ON LE.ID_LAYOUT_EXP = M.ID_LAYOUT_EXP
  JOIN ZELOR_PCP.PARAMETRO_NUMERO_ETIQUETA PNE ON PNE.CODIGO_EMPRESA = LE.CODIGO_EMPRESA
  LEFT JOIN ZELOR_PCP.LINHA_PRODUCAO LP ON LP.ID_LINHA_PRODUCAO = L.ID_LINHA_PRODUCAO
 WHERE P.CODIGO_PRODUTO = CAST(:codigo_produto AS numeric)
   AND L.PRODUCAO = 1
   AND L.NUMERO_CAIXA = (SELECT MAX(L2.NUMERO_CAIXA)
                           FROM ZELOR_PCP.LOTE_ENTRADA L2
                          WHERE L2.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO
                            AND L2.PRODUCAO = 1 AND L2.EXPEDIDO = 0))";

// Positions of the fields of the barcode layouts of one length; any field when none is named.
const char* const kSqlParametroCodigoBarras = R"(SELECT /*PRG# 4903*/ I.*
  FROM ZELOR_PCP.ITEM_PARAMETRO_CODIGO_BARRAS I
  JOIN ZELOR_PCP.PARAMETRO_CODIGO_BARRAS P ON P.ID_PARAMETRO_CODIGO_BARRAS = I.ID_PARAMETRO_CODIGO_BARRAS
 WHERE P.CAMPO_CHAVE = CAST(:campo_chave AS numeric)
   AND (CAST(:coluna_relacionada AS text) = '' OR I.COLUNA_RELACIONADA = CAST(:coluna_relacionada AS text)))";

const char* const kSqlSituacaoOrdem =
    "SELECT /*PRG# 4902*/ SITUACAO FROM ZELOR_PCP.TABELA_PCP WHERE ID_TABELA_PCP = CAST(:id_tabela_pcp AS numeric)";
const char* const kSqlImprimeEmpresa =
    "SELECT /*PRG# 4903*/ IMPRIME_EMPRESA FROM ZELOR_PCP.PARAMETRO_NUMERO_ETIQUETA WHERE CODIGO_EMPRESA = :codigo_empresa";

const char* const kPesquisaMotivoEstorno =
    "SELECT /*PRG# 4903*/ M.ID_MOTIVO_ESTORNO \"Código\", M.DESCRICAO \"Descrição\" FROM ZELOR_PCP.MOTIVO_ESTORNO_PRODUCAO M ";
const char* const kPesquisaMotivoSegundaVia =
    "SELECT /*PRG# 4903*/ M.ID_MOTIVO_SEGUNDA_VIA \"Código\", M.DESCRICAO \"Descrição\" FROM ZELOR_PCP.MOTIVO_SEGUNDA_VIA M ";
const char* const kPesquisaProduto =
    "SELECT /*PRG# 4903*/ p.codigo_produto \"Código\", p.descricao \"Descrição\" FROM zelor_ven.produto p ";

QString txt(const char* fonte, std::initializer_list<std::string> valores = {})
{
    return QString::fromStdString(zelor::tr(fonte, valores));
}

// Read-only fields look the same in white; a grey one is also out of the tab order.
void campo(QLineEdit* e, bool editavel, bool branco)
{
    e->setReadOnly(!editavel);
    QPalette p = e->palette();
    p.setColor(QPalette::Base, branco ? QColor(Qt::white) : e->style()->standardPalette().color(QPalette::Button));
    e->setPalette(p);
}

// The serial port's setup: name, speed, data bits, parity, stop bits and flow control, applied to
// the port when confirmed. False when cancelled.
bool configuraPortaSerial(QSerialPort& porta, QWidget* pai)
{
    QDialog dialogo(pai);
    dialogo.setObjectName("ConfiguracaoPortaSerial");
    dialogo.setWindowTitle(txt("Configurar"));
    auto* form = new QFormLayout(&dialogo);
    auto* nome = new QComboBox(&dialogo);
    nome->setObjectName("porta");
    nome->setEditable(true);
    for (int i = 1; i <= 8; ++i) nome->addItem(QString("COM%1").arg(i));
    nome->setEditText(porta.portName());
    auto escolhas = [&](const char* objeto, std::initializer_list<std::pair<QString, int>> valores, int atual) {
        auto* c = new QComboBox(&dialogo);
        c->setObjectName(objeto);
        for (const auto& [texto, valor] : valores) c->addItem(texto, valor);
        c->setCurrentIndex(std::max(0, c->findData(atual)));
        return c;
    };
    auto* velocidade = escolhas("velocidade", {{"2400", 2400}, {"4800", 4800}, {"9600", 9600}, {"14400", 14400},
                                               {"19200", 19200}, {"38400", 38400}, {"57600", 57600}, {"115200", 115200}},
                                porta.baudRate());
    auto* dados = escolhas("dados", {{"5", 5}, {"6", 6}, {"7", 7}, {"8", 8}}, porta.dataBits());
    auto* paridade = escolhas("paridade", {{txt("Nenhuma"), QSerialPort::NoParity}, {txt("Par"), QSerialPort::EvenParity},
                                           {txt("Ímpar"), QSerialPort::OddParity}, {txt("Marca"), QSerialPort::MarkParity},
                                           {txt("Espaço"), QSerialPort::SpaceParity}},
                              porta.parity());
    auto* parada = escolhas("parada", {{"1", QSerialPort::OneStop}, {"1.5", QSerialPort::OneAndHalfStop}, {"2", QSerialPort::TwoStop}},
                            porta.stopBits());
    auto* fluxo = escolhas("fluxo", {{txt("Nenhum"), QSerialPort::NoFlowControl}, {txt("Hardware"), QSerialPort::HardwareControl},
                                     {txt("Software"), QSerialPort::SoftwareControl}},
                           porta.flowControl());
    form->addRow(txt("Porta"), nome);
    form->addRow(txt("Velocidade"), velocidade);
    form->addRow(txt("Bits de dados"), dados);
    form->addRow(txt("Paridade"), paridade);
    form->addRow(txt("Bits de parada"), parada);
    form->addRow(txt("Controle de fluxo"), fluxo);
    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialogo);
    QObject::connect(botoes, &QDialogButtonBox::accepted, &dialogo, &QDialog::accept);
    QObject::connect(botoes, &QDialogButtonBox::rejected, &dialogo, &QDialog::reject);
    form->addRow(botoes);
    if (dialogo.exec() != QDialog::Accepted) return false;
    porta.setPortName(devices::nomeDispositivo(nome->currentText().trimmed()));
    porta.setBaudRate(velocidade->currentData().toInt());
    porta.setDataBits(static_cast<QSerialPort::DataBits>(dados->currentData().toInt()));
    porta.setParity(static_cast<QSerialPort::Parity>(paridade->currentData().toInt()));
    porta.setStopBits(static_cast<QSerialPort::StopBits>(parada->currentData().toInt()));
    porta.setFlowControl(static_cast<QSerialPort::FlowControl>(fluxo->currentData().toInt()));
    return true;
}

bool focoInterno(QEvent* event)
{
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

}  // namespace

TF_ImpressaoEtiquetasDetalhe::TF_ImpressaoEtiquetasDetalhe(TF_ImpressaoEtiquetas& tela) : ui::TFilter5(&tela), tela_(tela)
{
    setObjectName("F_ImpressaoEtiquetasDetalhe");
    setWindowTitle(txt("Informe o Número da Etiqueta...."));
    Q_Etiqueta.setSql(kSqlEtiqueta);
    Q_Produto.setSql(kSqlProduto);
    Q_ParametoCodigoBarras.setSql(kSqlParametroCodigoBarras);
    criaComponentes();
    // Creation: the second copy's origin, the session's company, the normal reversal.
    const db::Variant empresa = U_ZELOR::EmpresaAtual();
    empresaLinha = static_cast<int>(empresa.toInteger().value_or(0));
    somOk_ = ui::stationSoundFile(ui::kConfirmationSound);
}

TF_ImpressaoEtiquetasDetalhe::~TF_ImpressaoEtiquetasDetalhe()
{
    // Closing the dialog closes its scanner port; a release without closing does too.
    try {
        fechaPortaLeitor();
    } catch (const std::exception& e) {
        qWarning("A porta do leitor não pôde ser fechada: %s", e.what());
    }
}

void TF_ImpressaoEtiquetasDetalhe::criaComponentes()
{
    SpeedButton2->setText(txt("<F5> &OK"));
    SpeedButton1->setText(txt("<F4> &Cancel"));
    B_ConfigScanner = new QToolButton(toolbar);
    B_ConfigScanner->setObjectName("B_ConfigScanner");
    B_ConfigScanner->setText(txt("<F8> Configurar"));
    B_ConfigScanner->setAutoRaise(true);
    static_cast<QHBoxLayout*>(toolbar->layout())->insertWidget(2, B_ConfigScanner);
    connect(B_ConfigScanner, &QToolButton::clicked, this, [this] { ui::guarded([this] { B_ConfigScannerClick(); }); });

    auto* grade = new QGridLayout;
    int r = 0;
    grade->addWidget(new QLabel(txt("Forma de Entrada"), this), r, 0);
    AdrockRadioButton1 = new QRadioButton(txt("Leitor"), this);
    AdrockRadioButton2 = new QRadioButton(txt("Manual"), this);
    for (QRadioButton* b : {AdrockRadioButton1, AdrockRadioButton2}) b->setAutoExclusive(false);
    AdrockRadioButton1->setObjectName("AdrockRadioButton1");
    AdrockRadioButton2->setObjectName("AdrockRadioButton2");
    AdrockRadioButton1->setChecked(true);
    grade->addWidget(AdrockRadioButton1, r, 1);
    grade->addWidget(AdrockRadioButton2, r++, 2);

    auto linhaEntrada = [&](QCheckBox*& caixa, const QString& rotulo, QLineEdit*& edit, QToolButton*& busca, QWidget* pai,
                            QGridLayout* g, int linha) {
        caixa = new QCheckBox(rotulo, pai);
        edit = new QLineEdit(pai);
        busca = new QToolButton(pai);
        busca->setText("...");
        g->addWidget(caixa, linha, 0);
        g->addWidget(edit, linha, 1);
        g->addWidget(busca, linha, 2);
    };
    linhaEntrada(CheckBox1, txt("Etiqueta"), Edit1, SpeedButton4, this, grade, r++);
    CheckBox1->setChecked(true);
    Edit1->setObjectName("Edit1");

    pnlPreEtiqueta = new QFrame(this);
    auto* gPre = new QGridLayout(pnlPreEtiqueta);
    gPre->setContentsMargins(0, 0, 0, 0);
    linhaEntrada(CheckBox3, txt("Pré-Etiqueta"), Edit4, SpeedButton3, pnlPreEtiqueta, gPre, 0);
    Edit4->setObjectName("Edit4");
    pnlPreEtiqueta->hide();
    grade->addWidget(pnlPreEtiqueta, r++, 0, 1, 3);

    pnlProduto = new QFrame(this);
    auto* gProd = new QGridLayout(pnlProduto);
    gProd->setContentsMargins(0, 0, 0, 0);
    linhaEntrada(CheckBox2, txt("Produto"), Edit2, SpeedButton5, pnlProduto, gProd, 0);
    Edit2->setObjectName("Edit2");
    Label1 = new QLabel(pnlProduto);
    gProd->addWidget(Label1, 1, 1, 1, 2);
    grade->addWidget(pnlProduto, r++, 0, 1, 3);

    const auto soDigitos = new QRegularExpressionValidator(QRegularExpression("[0-9]{0,15}"), this);
    auto painelMotivo = [&](QFrame*& painel, const QString& rotulo, QLineEdit*& edit, QToolButton*& busca, QLabel*& descricao) {
        painel = new QFrame(this);
        auto* g = new QGridLayout(painel);
        g->setContentsMargins(0, 0, 0, 0);
        g->addWidget(new QLabel(rotulo, painel), 0, 0);
        edit = new QLineEdit(painel);
        edit->setValidator(soDigitos);
        busca = new QToolButton(painel);
        busca->setText("...");
        descricao = new QLabel(painel);
        g->addWidget(edit, 0, 1);
        g->addWidget(busca, 0, 2);
        g->addWidget(descricao, 1, 1, 1, 2);
        grade->addWidget(painel, r++, 0, 1, 3);
    };
    painelMotivo(pnlMotivoEstorno, txt("Motivo Estorno"), edtMotivoEstorno, btnMotivoEstorno, lblMotivoEstorno);
    edtMotivoEstorno->setObjectName("edtMotivoEstorno");
    painelMotivo(pnlMotivoSegundaVia, txt("Motivo"), Edit3, SpeedButton6, Label21);
    Edit3->setObjectName("Edit3");
    Edit2->setValidator(soDigitos);
    body->addLayout(grade);

    auto* detalhes = new QGroupBox(txt("Detalhes da Etiqueta"), this);
    auto* gd = new QGridLayout(detalhes);
    int d = 0;
    auto detalhe = [&](const QString& rotulo, QLabel*& valor) {
        gd->addWidget(new QLabel(rotulo, detalhes), d, 0);
        valor = new QLabel(detalhes);
        gd->addWidget(valor, d++, 1);
    };
    detalhe(txt("Produto"), Label4);
    detalhe(txt("Lote"), Label18);
    detalhe(txt("Data de Produção"), Label6);
    detalhe(txt("Quantidade"), Label8);
    detalhe(txt("Número de Série"), Label10);
    detalhe(txt("Peso Bruto"), Label14);
    detalhe(txt("Tara"), Label15);
    detalhe(txt("Peso Líquido"), Label16);
    detalhe(txt("Usuário"), Label20);
    pnlIDPreEtiqueta = new QFrame(detalhes);
    auto* gId = new QHBoxLayout(pnlIDPreEtiqueta);
    gId->setContentsMargins(0, 0, 0, 0);
    gId->addWidget(new QLabel(txt("ID Pré-Etiqueta"), pnlIDPreEtiqueta));
    Label33 = new QLabel(pnlIDPreEtiqueta);
    gId->addWidget(Label33);
    pnlIDPreEtiqueta->hide();
    gd->addWidget(pnlIDPreEtiqueta, d++, 0, 1, 2);
    ComLed3 = new ui::Lampada(QColor(0, 200, 0), detalhes);
    gd->addWidget(ComLed3, d++, 1, Qt::AlignRight);
    body->addWidget(detalhes);

    auto clique = [this](QAbstractButton* b, void (TF_ImpressaoEtiquetasDetalhe::*f)()) {
        connect(b, &QAbstractButton::clicked, this, [this, f] { ui::guarded([this, f] { (this->*f)(); }); });
    };
    // The two ways of input exclude each other; a click on either selects it.
    for (QRadioButton* b : {AdrockRadioButton1, AdrockRadioButton2}) {
        connect(b, &QRadioButton::clicked, this, [this, b] {
            AdrockRadioButton1->setChecked(b == AdrockRadioButton1);
            AdrockRadioButton2->setChecked(b == AdrockRadioButton2);
            ui::guarded([this, b] { b == AdrockRadioButton1 ? AdrockRadioButton1Click() : AdrockRadioButton2Click(); });
        });
    }
    clique(CheckBox1, &TF_ImpressaoEtiquetasDetalhe::CheckBox1Click);
    clique(CheckBox2, &TF_ImpressaoEtiquetasDetalhe::CheckBox2Click);
    clique(CheckBox3, &TF_ImpressaoEtiquetasDetalhe::CheckBox3Click);
    clique(SpeedButton4, &TF_ImpressaoEtiquetasDetalhe::Edit1Exit);
    clique(SpeedButton3, &TF_ImpressaoEtiquetasDetalhe::Edit1Exit);
    clique(SpeedButton5, &TF_ImpressaoEtiquetasDetalhe::SpeedButton5Click);
    clique(btnMotivoEstorno, &TF_ImpressaoEtiquetasDetalhe::btnMotivoEstornoClick);
    clique(SpeedButton6, &TF_ImpressaoEtiquetasDetalhe::SpeedButton6Click);
    // A box shown belongs to the entry that found it: any change of the entry takes OK back.
    for (QLineEdit* e : {Edit1, Edit4, Edit2}) {
        connect(e, &QLineEdit::textChanged, this, [this] {
            encontrada_.reset();
            SpeedButton2->setEnabled(false);
        });
    }
    for (QLineEdit* e : {Edit1, Edit4, Edit2, edtMotivoEstorno, Edit3}) e->installEventFilter(this);
}

bool TF_ImpressaoEtiquetasDetalhe::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut && focoInterno(event)) {
        if (watched == Edit1 || watched == Edit4) ui::guarded([this] { Edit1Exit(); });
        else if (watched == edtMotivoEstorno) ui::guarded([this] { edtMotivoEstornoExit(); });
        else if (watched == Edit3) ui::guarded([this] { Edit3Exit(); });
        else if (watched == Edit2) ui::guarded([this] { Edit2Exit(); });
    } else if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3) {
        if (watched == edtMotivoEstorno) {
            ui::guarded([this] { btnMotivoEstornoClick(); });
            return true;
        }
        if (watched == Edit3) {
            ui::guarded([this] { SpeedButton6Click(); });
            return true;
        }
        if (watched == Edit2 && !Edit2->isReadOnly()) {
            ui::guarded([this] { SpeedButton5Click(); });
            return true;
        }
    }
    return ui::TFilter5::eventFilter(watched, event);
}

void TF_ImpressaoEtiquetasDetalhe::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_F5:
        if (SpeedButton2->isEnabled()) SpeedButton2->click();
        return;
    case Qt::Key_F4:
        SpeedButton1->click();
        return;
    case Qt::Key_F9:
        ui::guarded([this] { Edit1Exit(); });
        return;
    case Qt::Key_F8:
        // F8 is the scanner setup of the tool bar; OK stays on F5 with its own checks.
        ui::guarded([this] { B_ConfigScannerClick(); });
        return;
    default:
        ui::TFilter5::keyPressEvent(event);
    }
}

void TF_ImpressaoEtiquetasDetalhe::showEvent(QShowEvent* event)
{
    ui::TFilter5::showEvent(event);
    ui::guarded([this] { FormShow(); });
}

void TF_ImpressaoEtiquetasDetalhe::FormShow()
{
    cancelou = false;
    fechando_ = false;
    parametroPeriferico = devices::BuscaParametrizacaoPeriferico(empresaLinha, U_ZELOR::BuscaNomeTerminal());
    pnlMotivoEstorno->setVisible(origemChamada == "ESTORNO_PRODUCAO");
    pnlMotivoSegundaVia->setVisible(origemChamada == "NORMAL");
    const db::Variant esteira = tela_.linha("UTILIZA_ESTEIRA_AUTOMATIZADA");
    pnlPreEtiqueta->setVisible(tela_.estado.vUtilizaPrePesagem || esteira.toInteger() == 1);
    const bool serial = parametroPeriferico.TipoLeitor == "S";
    if (parametroPeriferico.TerminalSemPortaSerial != 0) {
        B_ConfigScanner->hide();
    } else if (serial) {
        abrePortaLeitor();
        B_ConfigScanner->show();
    }
    somHabilitado_ = QFile::exists(somOk_);
    limpaDetalhes();
    AdrockRadioButton1Click();
    if (!serial) {
        if (AdrockRadioButton1->isEnabled()) {
            AdrockRadioButton1->setEnabled(false);
            AdrockRadioButton1->setChecked(false);
            AdrockRadioButton2->setEnabled(true);
            AdrockRadioButton2->setChecked(true);
            AdrockRadioButton2->setFocus();
        }
        CheckBox1Click();
        Edit1->setFocus();
    } else if (AdrockRadioButton1->isEnabled()) {
        AdrockRadioButton1->setChecked(true);
        AdrockRadioButton2->setChecked(false);
        AdrockRadioButton1->setFocus();
    } else if (AdrockRadioButton2->isEnabled()) {
        AdrockRadioButton2->setChecked(true);
        AdrockRadioButton2->setFocus();
        CheckBox1Click();
        Edit1->setFocus();
    }
    SpeedButton2->setEnabled(false);
}

bool TF_ImpressaoEtiquetasDetalhe::manual() const
{
    return AdrockRadioButton2->isChecked();
}

void TF_ImpressaoEtiquetasDetalhe::limpaDetalhes()
{
    for (QLabel* l : {Label4, Label18, Label6, Label8, Label10, Label20}) l->clear();
    for (QLabel* l : {Label14, Label15, Label16}) l->setText("0.0");
}

void TF_ImpressaoEtiquetasDetalhe::AdrockRadioButton1Click()
{
    CheckBox1->setChecked(true);
    CheckBox2->setChecked(false);
    CheckBox3->setChecked(false);
    for (QLineEdit* e : {Edit1, Edit4}) {
        e->clear();
        campo(e, false, true);
    }
    Edit2->clear();
    campo(Edit2, false, false);
    Edit2->setFocusPolicy(Qt::ClickFocus);
    SpeedButton5->setEnabled(false);
    limpaDetalhes();
}

void TF_ImpressaoEtiquetasDetalhe::AdrockRadioButton2Click()
{
    CheckBox1Click();
    CheckBox2->setEnabled(!tela_.estado.segunda_via && !tela_.estado.Estorno);
    limpaDetalhes();
    if (isActiveWindow()) Edit1->setFocus();
    CheckBox1Click();
}

void TF_ImpressaoEtiquetasDetalhe::CheckBox1Click()
{
    if (CheckBox1->isChecked()) {
        CheckBox2->setChecked(false);
        CheckBox3->setChecked(false);
    }
    if (!manual()) return;
    campo(Edit1, true, true);
    campo(Edit4, false, true);
    Edit4->clear();
    campo(Edit2, false, false);
    Edit2->setFocusPolicy(Qt::ClickFocus);
    pnlIDPreEtiqueta->hide();
    SpeedButton5->setEnabled(false);
}

void TF_ImpressaoEtiquetasDetalhe::CheckBox2Click()
{
    if (CheckBox2->isChecked()) {
        CheckBox1->setChecked(false);
        CheckBox3->setChecked(false);
    }
    if (!manual()) return;
    campo(Edit1, false, false);
    campo(Edit4, false, false);
    campo(Edit2, true, true);
    Edit2->setFocusPolicy(Qt::StrongFocus);
    pnlIDPreEtiqueta->hide();
    SpeedButton5->setEnabled(true);
}

void TF_ImpressaoEtiquetasDetalhe::CheckBox3Click()
{
    if (CheckBox3->isChecked()) {
        CheckBox1->setChecked(false);
        CheckBox2->setChecked(false);
    }
    if (!manual()) return;
    campo(Edit1, false, true);
    Edit1->clear();
    campo(Edit4, true, true);
    campo(Edit2, false, false);
    Edit2->setFocusPolicy(Qt::ClickFocus);
    SpeedButton5->setEnabled(false);
}

void TF_ImpressaoEtiquetasDetalhe::mensagem(const std::string& texto)
{
    tela_.mensagemRotulo(texto, std::nullopt, true);
}

void TF_ImpressaoEtiquetasDetalhe::naoAchou()
{
    encontrada_.reset();
    SpeedButton2->setEnabled(false);
}

void TF_ImpressaoEtiquetasDetalhe::abreEtiqueta(const QString& numero)
{
    Q_Etiqueta.close();
    Q_Etiqueta.setInteger("PRE_ETIQUETA", CheckBox3->isChecked() ? 1 : 0);
    Q_Etiqueta.setText("numero_caixa", ui::toStd(numero));
    Q_Etiqueta.open();
}

void TF_ImpressaoEtiquetasDetalhe::mostraDetalhes(const db::Query& q, bool comUsuario)
{
    Label4->setText(ui::toQString(q.field("CODIGO_PRODUTO")) + " - " + ui::toQString(q.field("DESCRICAO")));
    Label18->setText(ui::toQString(q.field("NUMERO_LOTE")));
    Label6->setText(ui::toQString(q.field("DATA_PRODUCAO")));
    Label8->setText(ui::toQString(q.field("QUANTIDADE")));
    Label10->setText(ui::toQString(q.field("NUMERO_CAIXA")));
    Label14->setText(ui::toQString(q.field("PESO_BRUTO")));
    Label15->setText(ui::toQString(q.field("TARA_TOTAL")));
    Label16->setText(ui::toQString(q.field("PESO_LIQUIDO")));
    tela_.estado.idioma_padrao = q.field("ID_IDIOMA").toDouble().value_or(0);
    if (comUsuario) Label20->setText(ui::toQString(q.field("USUARIO_CRIACAO")));
}

void TF_ImpressaoEtiquetasDetalhe::achou(const db::Query& q)
{
    encontrada_ = CaixaEncontrada{ui::toQString(q.field("NUMERO_CAIXA")).trimmed(), q.field("ID_LOTE_ENTRADA"),
                                  q.field("COD_PRODUTO")};
    SpeedButton2->setEnabled(true);
}

bool TF_ImpressaoEtiquetasDetalhe::verificaOrdemAberta()
{
    if (origemChamada != "ESTORNO_PRODUCAO") return true;
    const db::Variant ordem = Q_Etiqueta.field("ID_TABELA_PCP");
    db::Query q;
    q.setSql(kSqlSituacaoOrdem);
    q.bind("id_tabela_pcp", ordem);
    q.open();
    const std::string situacao = q.isEmpty() ? std::string() : q.field("SITUACAO").toString();
    if (situacao == "A") return true;
    mensagem(zelor::tr("A Ordem de Produção %1 já foi encerrada.", {ui::toStd(ui::toQString(ordem))}));
    naoAchou();
    return false;
}

void TF_ImpressaoEtiquetasDetalhe::Edit1Exit()
{
    if (cancelou || fechando_) return;
    const bool preEtiqueta = CheckBox3->isChecked();
    QString entrada = (preEtiqueta ? Edit4->text() : Edit1->text()).trimmed();
    if (manual() && (CheckBox1->isChecked() || preEtiqueta)) {
        limpaDetalhes();
        if (entrada.isEmpty()) return;
        if (parametroPeriferico.TipoLeitor == "L") {
            DataPacketLeitorPacket(entrada);
            // A reading that found its box leaves the box number in the entry.
            const QString lida = (preEtiqueta ? Edit4->text() : Edit1->text()).trimmed();
            if (!lida.isEmpty()) entrada = lida;
        }
        abreEtiqueta(entrada);
        if (Q_Etiqueta.isEmpty()) {
            mensagem(preEtiqueta ? zelor::tr("Pré-etiqueta não possui produção relacionada.!")
                                 : zelor::tr("Número de Etiqueta inexistente ou já expedida!\nCaso a etiqueta for expedida, utilize a reimpressão."));
            naoAchou();
            return;
        }
        if (v_OrigemEstorno == "ULTIMA_ETIQUETA") {
            const db::Query& parametros = tela_.Q_Parametros;
            const db::Variant limite = parametros.isOpen() && !parametros.isEmpty()
                                           ? parametros.field("LIMITE_TEMPO_ESTORNO_ETIQUETA")
                                           : db::Variant();
            const double segundos = Q_Etiqueta.field("LIMITE_SEGUNDOS_ETIQUETA").toDouble().value_or(0);
            if (!(limite.toDouble().value_or(0) >= segundos)) {
                operatorPrompts().messageBox(
                    OperatorPrompts::BoxKind::Warning,
                    zelor::tr("ATENÇÃO: Não foi possível estornar a útlima etiqueta produzida.\nA mesma ultrapassou o limite de %1 segundos parametrizados. Data Produção Etiqueta: %2!",
                              {ui::toStd(ui::toQString(limite)), ui::toStd(ui::toQString(Q_Etiqueta.field("DATA_ETIQUETA")))}),
                    OperatorPrompts::BoxButtons::Ok, zelor::tr("Atenção"));
                naoAchou();
                throw EAbort();
            }
        }
        if (preEtiqueta) {
            if (Q_Etiqueta.field("ID_LOTE_ENTRADA").isNull()) {
                std::string texto = zelor::tr("Pré-etiqueta não possui produção relacionada!");
                const db::Variant erro = Q_Etiqueta.field("MENSAGEM_ERRO");
                if (!erro.isNull()) texto += zelor::tr("\nÚltima ocorrência: %1", {erro.toString()});
                mensagem(texto);
                naoAchou();
                return;
            }
            const db::Variant id = Q_Etiqueta.field("ID_PRE_ETIQUETA");
            Label33->setText(ui::toQString(id));
            pnlIDPreEtiqueta->setVisible(!id.isNull());
        }
        mostraDetalhes(Q_Etiqueta, true);
        achou(Q_Etiqueta);
        verificaOrdemAberta();
        return;
    }
    // The product's latest box.
    if (Edit2->text().trimmed().isEmpty()) return;
    Q_Produto.close();
    Q_Produto.setText("codigo_produto", ui::toStd(Edit2->text().trimmed()));
    Q_Produto.open();
    if (Q_Produto.isEmpty()) {
        mensagem(zelor::tr("Produto inválido ou com caixas já expedidas!\nCaso as caixas forem expedidas, utilize a reimpressão."));
        naoAchou();
        return;
    }
    mostraDetalhes(Q_Produto, false);
    achou(Q_Produto);
}

void TF_ImpressaoEtiquetasDetalhe::DataPacketLeitorPacket(const QString& pacote)
{
    {
        const QSignalBlocker b1(Edit1), b4(Edit4);
        Edit1->clear();
        Edit4->clear();
    }
    naoAchou();
    limpaDetalhes();
    Label33->clear();
    DadosEntrada = pacote.trimmed();
    LocalizaParametros(QString(), static_cast<int>(DadosEntrada.size()));
    if (!Q_ParametoCodigoBarras.isEmpty()) {
        try {
            DecodificaLeitura();
        } catch (...) {
            DadosEntrada.clear();
            throw;
        }
        if (parametroPeriferico.TipoLeitor == "S" && ComPortLeitor && ComPortLeitor->conectado())
            ComPortLeitor->porta().clear();
    }
    DadosEntrada.clear();
}

void TF_ImpressaoEtiquetasDetalhe::LocalizaParametros(const QString& campo, int tamanho)
{
    Q_ParametoCodigoBarras.close();
    Q_ParametoCodigoBarras.setInteger("campo_chave", tamanho);
    Q_ParametoCodigoBarras.setText("coluna_relacionada", ui::toStd(campo));
    Q_ParametoCodigoBarras.open();
}

void TF_ImpressaoEtiquetasDetalhe::DecodificaLeitura()
{
    const int tamanho = static_cast<int>(DadosEntrada.size());
    LocalizaParametros("NUMERO_CAIXA", tamanho);
    if (Q_ParametoCodigoBarras.isEmpty()) return;  // no box number in a barcode of this length
    auto n = Q_ParametoCodigoBarras.field("QTD_DIGITOS").toInteger().value_or(0);
    const auto p = Q_ParametoCodigoBarras.field("POSICAO").toInteger().value_or(1);
    db::Query empresa;
    empresa.setSql(kSqlImprimeEmpresa);
    empresa.setInteger("codigo_empresa", empresaLinha);
    empresa.open();
    if (!empresa.isEmpty() && empresa.field("IMPRIME_EMPRESA").toInteger() == 1) {
        LocalizaParametros("CODIGO_FABRICA", tamanho);
        if (!Q_ParametoCodigoBarras.isEmpty()) n += Q_ParametoCodigoBarras.field("QTD_DIGITOS").toInteger().value_or(0);
    }
    const QString caixa = DadosEntrada.mid(static_cast<qsizetype>(p - 1), static_cast<qsizetype>(n));
    if (p < 1 || n <= 0 || caixa.size() != n) return;
    abreEtiqueta(caixa.trimmed());
    if (Q_Etiqueta.isEmpty() || Q_Etiqueta.field("ID_LOTE_ENTRADA").isNull()) {
        mensagem(zelor::tr("Número de Etiqueta inexistente !"));
        naoAchou();
        return;
    }
    (CheckBox3->isChecked() ? Edit4 : Edit1)->setText(caixa.trimmed());
    mostraDetalhes(Q_Etiqueta, false);
    if (somHabilitado_) ui::playSoundOrBeep(somOk_);
    else ui::soundPlayer().beep();
    achou(Q_Etiqueta);
    // A box read by the scanner passes the same checks as a typed one.
    verificaOrdemAberta();
}

void TF_ImpressaoEtiquetasDetalhe::SpeedButton2Click()
{
    if (!encontrada_) return;
    const auto motivoInexistente = [this](QLineEdit* edit, const char* tabela, const char* chave, const std::string& motivo) {
        if (!U_ZELOR::BuscaValor(tabela, chave, chave, db::Variant(motivo)).isNull()) return false;
        mensagem(zelor::tr("O Motivo de Estorno informado(%1) não foi encontrado!", {motivo}));
        edit->setFocus();
        return true;
    };
    if (origemChamada == "ESTORNO_PRODUCAO") {
        if (Q_Etiqueta.isOpen() && !Q_Etiqueta.isEmpty() && Q_Etiqueta.field("CANCELADO").toInteger() == 1 &&
            Q_Etiqueta.field("PESAGEM_GERADA_PROCESSO_AUTOM").toInteger() == 0) {
            mensagem(zelor::tr("Etiqueta está Cancelada!"));
            return;
        }
        const std::string motivo = ui::toStd(edtMotivoEstorno->text().trimmed());
        if (motivo.empty()) {
            mensagem(zelor::tr("É necessário informar o motivo do Estorno!"));
            edtMotivoEstorno->setFocus();
            return;
        }
        if (motivoInexistente(edtMotivoEstorno, "ZELOR_PCP.MOTIVO_ESTORNO_PRODUCAO", "ID_MOTIVO_ESTORNO", motivo)) return;
    } else if (origemChamada == "NORMAL") {
        const std::string motivo = ui::toStd(Edit3->text().trimmed());
        if (motivo.empty()) {
            mensagem(zelor::tr("É necessário informar o motivo!"));
            Edit3->setFocus();
            return;
        }
        if (motivoInexistente(Edit3, "ZELOR_PCP.MOTIVO_SEGUNDA_VIA", "ID_MOTIVO_SEGUNDA_VIA", motivo)) return;
    }
    // OK closes without one more lookup from the focus leaving the entry.
    fechando_ = true;
    accept();
}

void TF_ImpressaoEtiquetasDetalhe::SpeedButton1Click()
{
    cancelou = true;
    ui::TFilter5::SpeedButton1Click();
}

void TF_ImpressaoEtiquetasDetalhe::reject()
{
    cancelou = true;
    ui::TFilter5::reject();
}

void TF_ImpressaoEtiquetasDetalhe::done(int resultado)
{
    ui::guarded([this] { fechaPortaLeitor(); });
    ui::TFilter5::done(resultado);
}

void TF_ImpressaoEtiquetasDetalhe::edtMotivoEstornoExit()
{
    const db::Variant d = U_ZELOR::BuscaValor("ZELOR_PCP.MOTIVO_ESTORNO_PRODUCAO", "DESCRICAO", "ID_MOTIVO_ESTORNO",
                                              db::Variant(ui::toStd(edtMotivoEstorno->text().trimmed())));
    lblMotivoEstorno->setText(ui::toQString(d));
}

void TF_ImpressaoEtiquetasDetalhe::Edit3Exit()
{
    const db::Variant d = U_ZELOR::BuscaValor("ZELOR_PCP.MOTIVO_SEGUNDA_VIA", "DESCRICAO", "ID_MOTIVO_SEGUNDA_VIA",
                                              db::Variant(ui::toStd(Edit3->text().trimmed())));
    Label21->setText(ui::toQString(d));
}

void TF_ImpressaoEtiquetasDetalhe::Edit2Exit()
{
    if (Edit2->text().trimmed().isEmpty() && Edit2->isReadOnly()) return;
    const db::Variant d = U_ZELOR::BuscaValor("ZELOR_VEN.PRODUTO", "DESCRICAO", "CODIGO_PRODUTO",
                                              db::Variant(ui::toStd(Edit2->text().trimmed())));
    Label1->setText(ui::toQString(d));
}

QString TF_ImpressaoEtiquetasDetalhe::pesquisa(const QString& sql)
{
    const db::Variant codigo =
        dialogs::F_PesquisaGlobal5()->Open(sql, 1, QString(), dialogs::TF_PesquisaGlobal5::pgStyle::pgWordSearch, 3, 2);
    return codigo.isNull() ? QString() : ui::toQString(codigo);
}

void TF_ImpressaoEtiquetasDetalhe::btnMotivoEstornoClick()
{
    const QString codigo = pesquisa(kPesquisaMotivoEstorno);
    if (codigo.isEmpty()) return;
    edtMotivoEstorno->setText(codigo);
    edtMotivoEstornoExit();
}

void TF_ImpressaoEtiquetasDetalhe::SpeedButton6Click()
{
    const QString codigo = pesquisa(kPesquisaMotivoSegundaVia);
    if (codigo.isEmpty()) return;
    Edit3->setText(codigo);
    Edit3Exit();
}

void TF_ImpressaoEtiquetasDetalhe::SpeedButton5Click()
{
    const QString codigo = pesquisa(kPesquisaProduto);
    if (codigo.isEmpty()) return;
    Edit2->setText(codigo);
    Edit2Exit();
    Edit1Exit();
}

void TF_ImpressaoEtiquetasDetalhe::abrePortaLeitor()
{
    if (!ComPortLeitor) {
        ComPortLeitor = std::make_unique<devices::DispositivoSerial>("", "\r\n", false);
        connect(ComPortLeitor.get(), &devices::DispositivoSerial::pacote, this, [this](const QByteArray& pacote) {
            ui::guarded([&] { DataPacketLeitorPacket(QString::fromLatin1(pacote)); });
        });
    }
    // The scanner's packets end with CR LF, whatever stop string the settings hold.
    devices::TParametrizacaoPeriferico p = parametroPeriferico;
    p.StringFimLeitor = "\r\n";
    devices::AbrePortaLeitor(ComPortLeitor->porta(), ComPortLeitor->framer(), p);
    ComLed3->setAcesa(ComPortLeitor->conectado());
}

void TF_ImpressaoEtiquetasDetalhe::fechaPortaLeitor()
{
    if (!ComPortLeitor) return;
    if (ComPortLeitor->conectado()) {
        devices::GravaConfiguracaoPorta(ComPortLeitor->porta(), devices::DiretorioTemporario(), "PORT.INI");
        ComPortLeitor->fecha();
    }
    ComLed3->setAcesa(false);
}

void TF_ImpressaoEtiquetasDetalhe::B_ConfigScannerClick()
{
    if (!B_ConfigScanner->isEnabled() || B_ConfigScanner->isHidden() || parametroPeriferico.TipoLeitor != "S") return;
    if (!ComPortLeitor) abrePortaLeitor();
    fechaPortaLeitor();
    QSerialPort& porta = ComPortLeitor->porta();
    const bool configurada = configuraPortaSerial(porta, this);
    if (configurada) devices::GravaConfiguracaoPorta(porta, devices::DiretorioTemporario(), "PORT.INI");
    // The port opens again with what was just set (or as it was, after Cancel).
    if (porta.open(QIODevice::ReadWrite)) porta.clear();
    ComLed3->setAcesa(ComPortLeitor->conectado());
}

}  // namespace zelor::production
