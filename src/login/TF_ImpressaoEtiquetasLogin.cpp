/*
 * Runs the station login that opens the label production screen. On first show, the operator's
 * label rights become the process kinds a line may have. The lines of the session company are then
 * loaded into the line selector, a default line is preselected, and the workstation's printer port
 * is read from its device settings. Each line change reopens the stage processes and adjusts the
 * production screen's process panel. OK checks the typed password through a private connection,
 * stores the printer port, checks that the line has an open production order, and then runs the
 * production screen modally. The login closes when that screen is done.
 */
#include "login/TF_ImpressaoEtiquetasLogin.h"

#include "core/EAbort.h"
#include "core/OperatorPrompts.h"
#include "core/Traducao.h"
#include "db/U_ZELOR.h"
#include "production/tela/TF_ImpressaoEtiquetas.h"
#include "ui/Guarded.h"
#include "ui/VariantText.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace zelor::login {

namespace {

// Both line queries share these columns, so the production screen reads the same shape either way.
// The three PRE_ETIQUETA columns are coalesced so a line without them reads 0 rather than Null.
const char* const kLinhaColunas =
    "SELECT /*PRG# 4901*/ L.ID_LINHA_PRODUCAO, L.CODIGO_EMPRESA, L.DESCRICAO, L.TIPO_PROCESSO,"
    " L.CODIGO_ALMOXARIFADO_PRODUCAO, L.CODIGO_FABRICA, L.DESATIVAR_CONTROLE_PC_PRODUZ, L.PERMITE_SELECIONAR_OP,"
    " L.LOTE_ABATE_ETIQUETA_OP_DESTINO, L.INFORMAR_QTDE_PECAS, L.POSSUI_ETAPAS_PRODUCAO,"
    " L.LOCALIZA_OP_SAID_PROD_CODBARRA, L.IDENTIFICA_PRODUTO_PRODUZIR, L.PERMITE_ALT_DT_IMPRES_SD_PRD,"
    " L.ID_LAYOUT_ETQ_ENTRADA_DESOSSA, L.UTILIZA_ESTEIRA_AUTOMATIZADA, L.OBRIGA_ORDEM_RECEBIMENTO_OP,"
    " L.UTILIZA_PRE_ETQ_QUANTIDADE, COALESCE(L.PRE_ETIQUETA_SAIDA_PRODUCAO, 0) PRE_ETIQUETA_SAIDA_PRODUCAO,"
    " L.FORNECEDOR_ESTEIRA_AUTOMAT, COALESCE(L.PRE_ETIQUETA_IDALFANUMERICO, 0) PRE_ETIQUETA_IDALFANUMERICO,"
    " COALESCE(L.PRE_ETIQUETA_ID_TABELA_PCP, 0) PRE_ETIQUETA_ID_TABELA_PCP";

// The lines the operator may use: active (unless for the preselection), of a company the user
// may work in, assigned to the user, of the session company and of a kind the user may label.
std::vector<std::string> sqlLinhas(bool soAtivas)
{
    // The last condition depends on IN clause key 0, which FormShow fills from Q_Direitos. The
    // clause must be filled before either query opens, or no line's kind matches. The query binds
    // codigo_empresa, so the caller binds it before opening.
    std::vector<std::string> sql{
        kLinhaColunas,
        "  FROM ZELOR_PCP.LINHA_PRODUCAO L",
        "  JOIN ZELOR_FIS.EMPRESA E ON E.CODIGO_EMPRESA = L.CODIGO_EMPRESA",
        "  JOIN ZELOR_PCP.USUARIO_LINHA_PRODUCAO U ON U.ID_LINHA_PRODUCAO = L.ID_LINHA_PRODUCAO",
        " WHERE ZELOR.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1",
        "   AND U.USUARIO = TRIM(session_user)",
        "   AND L.CODIGO_EMPRESA = :codigo_empresa",
        "   AND L.TIPO_PROCESSO IN (SELECT CARACTER FROM ZELOR.CLAUSULA_IN WHERE CHAVE = 0)"};
    // Only the selector's list is limited to active lines and sorted by description. The
    // preselection query has no order, so FormShow takes whatever row comes first.
    if (soAtivas) {
        sql.push_back("   AND L.ATIVA = 1");
        sql.push_back(" ORDER BY L.DESCRICAO");
    }
    return sql;
}

}  // namespace

TF_ImpressaoEtiquetasLogin::TF_ImpressaoEtiquetasLogin(QWidget* parent) : QDialog(parent)
{
    setObjectName("F_ImpressaoEtiquetasLogin");
    resize(420, 260);

    // The label rights of the employee whose username is the session user: one flag column per
    // process kind. FormShow reads them as 1 for allowed.
    Q_Direitos.setSql({"SELECT /*PRG# 4901*/ imprimir_etiqueta_desossa, imprimir_etiqueta_miudos, imprimir_etiqueta_tendal,",
                       "       imprimir_etiqueta_embutidos, imprimir_etiq_industrializado",
                       "  FROM zelor_rh.funcionario WHERE username = session_user"});
    Q_Linha.setSql(sqlLinhas(true));
    Q_LinhaPadrao.setSql(sqlLinhas(false));
    // Only processes whose output is weighed manually ('M') are offered, in their sequence order.
    // The combo shows the first 30 characters of the description and stores ID_PROCESSO.
    Q_Processo.setSql({"SELECT /*PRG# 4901*/ LP.ID_LINHA_PRODUCAO_PROCESSO, LP.ID_LINHA_PRODUCAO, P.ID_PROCESSO,",
                       "       SUBSTR(P.DESCRICAO, 1, 30) DESCRICAO_PROCESSO, LP.SEQUENCIA, LP.PESAGEM_ENTRADA, LP.PESAGEM_SAIDA,",
                       "       CAST(CASE LP.PESAGEM_ENTRADA WHEN 'A' THEN 'Automática' ELSE 'Manual' END AS varchar(10)) DESCRICAO_ENTRADA,",
                       "       CAST(CASE LP.PESAGEM_SAIDA WHEN 'A' THEN 'Automática' ELSE 'Manual' END AS varchar(10)) DESCRICAO_SAIDA,",
                       "       LP.AGRUPAR, LP.IMPRIMIR_ETIQUETA, LP.CODIGO_ALMOXARIFADO",
                       "  FROM ZELOR_PCP.PROCESSO P",
                       "  JOIN ZELOR_PCP.LINHA_PRODUCAO_PROCESSO LP ON LP.ID_PROCESSO = P.ID_PROCESSO",
                       " WHERE LP.ID_LINHA_PRODUCAO = :ID_LINHA_PRODUCAO AND LP.PESAGEM_SAIDA = 'M'",
                       " ORDER BY LP.SEQUENCIA"});
    // Reversal parameters for the session user in the line's company, matched case-insensitively.
    // This query is opened only after the password is confirmed.
    Q_DireitosUsuarioEstorno.setSql({"SELECT /*PRG# 4901*/ codigo_empresa, tipo_permissao_estorno, forma_leitura, usuario",
                                     "  FROM zelor_pcp.parametro_usuario_estorno",
                                     " WHERE UPPER(usuario) = UPPER(session_user) AND codigo_empresa = :codigo_empresa"});

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");
    Edit1->setReadOnly(true);
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName("Edit2");
    Edit2->setEchoMode(QLineEdit::Password);
    // textEdited fires only on the operator's own edits and not on setText, so rewriting the text
    // here does not call this lambda again. The caret is restored because setText moves it to the
    // end.
    connect(Edit2, &QLineEdit::textEdited, this, [this](const QString& t) {
        // Every typed letter is lower case, as the operators' passwords are.
        const int caret = Edit2->cursorPosition();
        Edit2->setText(t.toLower());
        Edit2->setCursorPosition(caret);
    });
    DBLookupComboBox2 = new QComboBox(this);
    DBLookupComboBox2->setObjectName("DBLookupComboBox2");
    // The filter catches the selector losing focus; eventFilter then recomputes the line's origin,
    // the production-by-place flag and the process panel.
    DBLookupComboBox2->installEventFilter(this);
    lblProcesso = new QLabel(this);
    cmbProcessos = new QComboBox(this);
    cmbProcessos->setObjectName("cmbProcessos");
    gbPortaImpressora = new QGroupBox(this);
    ComboBox1 = new QComboBox(gbPortaImpressora);
    ComboBox1->setObjectName("ComboBox1");
    ComboBox1->setEditable(true);
    ComboBox1->addItems({"TSPRN", "GENERIC", "PRN", "LPT1", "LPT2", "LPT3", "COM1", "COM2", "COM3"});
    auto* porta = new QVBoxLayout(gbPortaImpressora);
    porta->addWidget(ComboBox1);
    SpeedButton2 = new QPushButton(this);
    SpeedButton2->setObjectName("SpeedButton2");
    SpeedButton1 = new QPushButton(this);
    SpeedButton1->setObjectName("SpeedButton1");
    // No button becomes the dialog's default, so Enter and Escape reach keyPressEvent, which calls
    // B_OkClick and B_CancelClick directly.
    for (QPushButton* b : {SpeedButton2, SpeedButton1}) b->setAutoDefault(false);
    lblUsuario_ = new QLabel(this);
    lblSenha_ = new QLabel(this);
    lblLinha_ = new QLabel(this);

    auto* grid = new QGridLayout;
    grid->addWidget(lblUsuario_, 0, 0);
    grid->addWidget(Edit1, 0, 1);
    grid->addWidget(lblSenha_, 1, 0);
    grid->addWidget(Edit2, 1, 1);
    grid->addWidget(lblLinha_, 2, 0);
    grid->addWidget(DBLookupComboBox2, 2, 1);
    grid->addWidget(lblProcesso, 3, 0);
    grid->addWidget(cmbProcessos, 3, 1);
    grid->addWidget(gbPortaImpressora, 4, 0, 1, 2);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(SpeedButton2);
    botoes->addWidget(SpeedButton1);
    botoes->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(botoes);
    layout->addLayout(grid);
    layout->addStretch();

    connect(SpeedButton2, &QPushButton::clicked, this, [this] { ui::guarded([this] { B_OkClick(); }); });
    connect(SpeedButton1, &QPushButton::clicked, this, [this] { ui::guarded([this] { B_CancelClick(); }); });
    // currentIndexChanged also fires for programmatic changes, such as the preselection in
    // FormShow. That keeps Q_Linha's current row in step with the selector.
    connect(DBLookupComboBox2, &QComboBox::currentIndexChanged, this,
            [this](int i) { ui::guarded([this, i] { selecionaLinha(i); }); });
    // activated fires only when the operator picks a line. Only then are the origin and the
    // production-by-place flag refreshed here; the panel itself was already refreshed by
    // currentIndexChanged.
    connect(DBLookupComboBox2, &QComboBox::activated, this, [this] {
        ui::guarded([this] {
            v_origem = ui::toQString(linha("TIPO_PROCESSO"));
            UsandoLocalProducao = VerificaProducaoPorLocal();
        });
    });
    auto* ok = new QAction(this);
    ok->setObjectName("menuOk");
    connect(ok, &QAction::triggered, SpeedButton2, &QPushButton::click);
    auto* cancel = new QAction(this);
    cancel->setObjectName("menuCancel");
    connect(cancel, &QAction::triggered, SpeedButton1, &QPushButton::click);
    // retranslate reaches these two actions as actions().at(0) and at(1), so they must stay first
    // and in this order. retranslate must also run only after they are added.
    addActions({ok, cancel});
    setContextMenuPolicy(Qt::ActionsContextMenu);
    retranslate();
}

TF_ImpressaoEtiquetasLogin::~TF_ImpressaoEtiquetasLogin()
{
    // QPointer data() is null once the production screen is gone, so this delete does nothing
    // after B_OkClick has already disposed of it.
    delete F_ImpressaoEtiquetas.data();
}

void TF_ImpressaoEtiquetasLogin::retranslate()
{
    setWindowTitle(tr("Login"));
    lblUsuario_->setText(tr("Usuário"));
    lblSenha_->setText(tr("Senha"));
    lblLinha_->setText(tr("Linha"));
    lblProcesso->setText(tr("Processo"));
    gbPortaImpressora->setTitle(tr("Porta Impressora"));
    SpeedButton2->setText(tr("&OK"));
    SpeedButton2->setToolTip(tr("Loga o usuário"));
    SpeedButton1->setText(tr("&Cancela"));
    SpeedButton1->setToolTip(tr("Fecha a tela"));
    actions().at(0)->setText(tr("&Ok"));
    actions().at(1)->setText(tr("&Cancel"));
}

void TF_ImpressaoEtiquetasLogin::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) retranslate();
    QDialog::changeEvent(event);
}

db::Variant TF_ImpressaoEtiquetasLogin::linha(std::string_view coluna) const
{
    // A Null variant comes back before FormShow has opened Q_Linha and when the company has no
    // usable line. Callers then see a line with no stages and no id.
    if (!Q_Linha.isOpen() || Q_Linha.eof()) return {};
    return Q_Linha.field(coluna);
}

int TF_ImpressaoEtiquetasLogin::codigoEmpresaLinha() const
{
    const db::Variant empresa = linha("CODIGO_EMPRESA");
    // The line's company wins. Without a line, the session's current company is used, and 0 when
    // that is not set either.
    if (!empresa.isNull()) return static_cast<int>(*empresa.toInteger());
    return static_cast<int>(U_ZELOR::EmpresaAtual().toInteger().value_or(0));
}

void TF_ImpressaoEtiquetasLogin::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // FormShow and FormActivate run only on the first show; later shows, for example after being
    // hidden, keep the form's state.
    if (mostrado_) return;
    mostrado_ = true;
    ui::guarded([this] { FormShow(); });
    ui::guarded([this] { FormActivate(); });
}

void TF_ImpressaoEtiquetasLogin::FormShow()
{
    // -1 means no production place; BuscaLocalProducao sets a real id only at OK time.
    ID_Local_Producao = -1;

    // The operator's label rights become the process kinds of the lines offered.
    Q_Direitos.open();
    U_ZELOR::LimpaClausulaIn(0);
    if (!Q_Direitos.isEmpty()) {
        const std::pair<const char*, const char*> direitos[] = {{"imprimir_etiqueta_desossa", "D"},
                                                               {"imprimir_etiqueta_miudos", "M"},
                                                               {"imprimir_etiqueta_tendal", "T"},
                                                               {"imprimir_etiqueta_embutidos", "E"},
                                                               {"imprimir_etiq_industrializado", "I"}};
        for (const auto& [coluna, letra] : direitos) {
            // Each right equal to 1 adds its kind letter; for example, only desossa and tendal
            // allowed gives the lines filter the kinds D and T. When the employee row is missing,
            // the clause stays empty and no line is offered.
            if (Q_Direitos.field(coluna).toInteger() == 1) U_ZELOR::InsereClausulaIn(0, db::Variant(letra));
        }
    }

    const db::Variant empresa = U_ZELOR::EmpresaAtual();
    Q_Linha.bind("codigo_empresa", empresa);
    Q_Linha.open();
    {
        // Signals are blocked while filling so selecionaLinha does not run for every added row.
        // For that reason the panel and the place flag are refreshed explicitly right after.
        const QSignalBlocker block(DBLookupComboBox2);
        DBLookupComboBox2->clear();
        for (int r = 0; r < Q_Linha.rowCount(); ++r) {
            DBLookupComboBox2->addItem(ui::toQString(Q_Linha.result().value(r, "DESCRICAO")),
                                       ui::toQString(Q_Linha.result().value(r, "ID_LINHA_PRODUCAO")));
        }
        DBLookupComboBox2->setCurrentIndex(Q_Linha.isEmpty() ? -1 : 0);
    }
    AtualizaPainelProcesso();
    UsandoLocalProducao = VerificaProducaoPorLocal();

    Q_LinhaPadrao.bind("codigo_empresa", empresa);
    Q_LinhaPadrao.open();
    if (!Q_LinhaPadrao.isEmpty()) {
        const int indice = DBLookupComboBox2->findData(ui::toQString(Q_LinhaPadrao.field("id_linha_producao")));
        // Choosing another index emits currentIndexChanged, and selecionaLinha moves Q_Linha to
        // that row. When the default is already index 0, nothing moves and none is needed.
        if (indice >= 0) DBLookupComboBox2->setCurrentIndex(indice);  // moves Q_Linha
    }
    // Read after the preselection, so the origin is the preselected line's process kind, or empty
    // without a line.
    v_origem = ui::toQString(linha("tipo_processo"));

    ComboBox1->setCurrentIndex(0);
    const std::string estacao = U_ZELOR::BuscaNomeTerminal();
    // The device settings are looked up for the chosen line's company, so this must follow the
    // preselection. The settings' first printer port replaces the list's first entry as the text
    // shown.
    parametroPeriferico = devices::BuscaParametrizacaoPeriferico(codigoEmpresaLinha(), estacao);
    ComboBox1->setEditText(QString::fromStdString(parametroPeriferico.portaImpressora1));
    if (!parametroPeriferico.Parametrizado) avisaEstacaoSemConfiguracao(estacao);

    arquivo_balanca = ui::toQString(U_ZELOR::BuscaConfiguracao("arquivo_balanca"));
}

// A workstation without device settings would weigh on no scale and print on no printer: the
// operator is told at once, and IT finds the name in the log.
void TF_ImpressaoEtiquetasLogin::avisaEstacaoSemConfiguracao(const std::string& estacao)
{
    qWarning("a estação \"%s\" não tem parâmetros de balança e impressora na empresa %d", estacao.c_str(),
             codigoEmpresaLinha());
    const std::string texto =
        estacao.empty() ? zelor::tr("Esta estação não tem nome (variável ClientName) e por isso não tem balança nem impressora configuradas. Chame o TI.")
                        : zelor::tr("A estação \"%1\" não está configurada: não há parâmetros de balança e impressora para ela nesta empresa. Chame o TI.", {estacao});
    operatorPrompts().messageBox(OperatorPrompts::BoxKind::Warning, texto, OperatorPrompts::BoxButtons::Ok);
}

void TF_ImpressaoEtiquetasLogin::FormActivate()
{
    // The user name comes from the current database session and cannot be edited; only the
    // password is typed, so the focus goes there.
    Edit1->setText(QString::fromStdString(U_ZELOR::UsuarioBanco()));
    Edit2->setFocus();
}

void TF_ImpressaoEtiquetasLogin::selecionaLinha(int indice)
{
    // The range check covers the -1 index the selector reports when it is cleared or empty.
    if (!Q_Linha.isOpen() || indice < 0 || indice >= Q_Linha.rowCount()) return;
    Q_Linha.setRow(indice);
    AtualizaPainelProcesso();  // Q_LinhaAfterScroll
}

bool TF_ImpressaoEtiquetasLogin::VerificaProducaoPorLocal()
{
    try {
        db::Query q;
        q.setSql("SELECT /*PRG# 4901*/ COALESCE(producao_por_local, 0) producao_por_local FROM zelor_pcp.parametros WHERE codigo_empresa = :codigo_empresa");
        q.setInteger("codigo_empresa", codigoEmpresaLinha());
        q.open();
        // A missing parameters row and a Null flag, coalesced to 0, both count as not producing by
        // place.
        return !q.isEmpty() && q.field("producao_por_local").toInteger() == 1;
    } catch (const std::exception&) {
        return false;  // any failure counts as not producing by place
    }
}

bool TF_ImpressaoEtiquetasLogin::BuscaLocalProducao()
{
    try {
        db::Query q;
        q.setSql({"SELECT /*PRG# 4901*/ lu.id_local_producao, lu.id_local_producao || ' - ' || l.descricao descricao",
                  "  FROM zelor_pcp.parametros p",
                  "  JOIN zelor_pcp.local_producao_usuario lu ON lu.id_parametros = p.id_parametros",
                  "  JOIN zelor_pcp.local_producao l ON l.id_local_producao = lu.id_local_producao",
                  " WHERE p.codigo_empresa = :codigo_empresa AND UPPER(lu.usuario) = UPPER(session_user)",
                  " ORDER BY lu.id_local_producao"});
        q.setInteger("codigo_empresa", codigoEmpresaLinha());
        q.open();
        // With no place assigned to the user, the place is reset to -1. After an exception it is
        // left as it was.
        if (q.isEmpty()) {
            ID_Local_Producao = -1;
            return false;
        }
        // Rows are ordered by id, so a user with several places gets the smallest id.
        ID_Local_Producao = static_cast<int>(*q.field("id_local_producao").toInteger());
        return true;
    } catch (const std::exception&) {
        return false;  // any failure counts as no place
    }
}

void TF_ImpressaoEtiquetasLogin::reabreProcessos()
{
    // Processes are reopened for whichever line is current; without a line the id binds as Null.
    Q_Processo.bind("ID_LINHA_PRODUCAO", linha("ID_LINHA_PRODUCAO"));
    Q_Processo.open();
    const QSignalBlocker block(cmbProcessos);
    cmbProcessos->clear();
    for (int r = 0; r < Q_Processo.rowCount(); ++r) {
        cmbProcessos->addItem(ui::toQString(Q_Processo.result().value(r, "DESCRICAO_PROCESSO")),
                              ui::toQString(Q_Processo.result().value(r, "ID_PROCESSO")));
    }
    cmbProcessos->setCurrentIndex(Q_Processo.isEmpty() ? -1 : 0);
}

void TF_ImpressaoEtiquetasLogin::AtualizaPainelProcesso()
{
    const bool etapas = linha("POSSUI_ETAPAS_PRODUCAO").toInteger() == 1;
    lblProcesso->setVisible(etapas);
    cmbProcessos->setVisible(etapas);
    int processo = 0;
    if (etapas) {
        reabreProcessos();
        // currentData() is invalid when no process exists, so toInt() gives 0, the same as a line
        // without stages.
        processo = cmbProcessos->currentData().toInt();
    }
    // The production screen is adjusted only while it exists and implements PainelProcessoTela; a
    // null QPointer casts to null.
    if (auto* tela = dynamic_cast<PainelProcessoTela*>(F_ImpressaoEtiquetas.data())) {
        tela->ajustaPainelProcesso(etapas, processo, linha("localiza_op_said_prod_codbarra").toInteger() == 1);
    }
}

void TF_ImpressaoEtiquetasLogin::criaTelaProducao()
{
    F_ImpressaoEtiquetas = new production::TF_ImpressaoEtiquetas(*this);
}

void TF_ImpressaoEtiquetasLogin::B_OkClick()
{
    v_origem = ui::toQString(linha("TIPO_PROCESSO"));
    UsandoLocalProducao = VerificaProducaoPorLocal();

    // The password is checked before anything is written. On failure the form stays open for
    // another try.
    if (!Database_Login.conecta(Edit1->text(), Edit2->text())) {
        operatorPrompts().messageBox(OperatorPrompts::BoxKind::Error, tr("Senha e usuário não combinam !").toStdString(),
                                     OperatorPrompts::BoxButtons::Ok);
        Edit2->setFocus();
        return;
    }

    // The printer port is stored once the password is confirmed, through the routine that takes
    // only the station's destination forms and logs who changed it from what to what.
    db::Query porta;
    porta.setSql("SELECT /*PRG# 4901*/ zelor_pcp.pkg_parametro_balanca_setar_porta_impressora(:id_parametro_balanca,"
                 " CAST(:porta_impressora_1 AS text))");
    porta.setText("porta_impressora_1", ui::toStd(ComboBox1->currentText().trimmed()));
    // Settings without a scale parameter id send 0.
    porta.setInteger("id_parametro_balanca", parametroPeriferico.id_parametro_balanca.toInteger().value_or(0));
    porta.open();

    Q_DireitosUsuarioEstorno.setInteger("codigo_empresa", codigoEmpresaLinha());
    Q_DireitosUsuarioEstorno.open();
    // Reached only after the password is confirmed. A company with no usable line stops here
    // before the production screen is created.
    if (Q_Linha.isEmpty()) {
        operatorPrompts().messageBox(OperatorPrompts::BoxKind::Warning,
                                     tr("O Usuário sem permissão para esta operação ! ").toStdString(),
                                     OperatorPrompts::BoxButtons::Ok);
        throw EAbort();
    }

    db::Query ativa;
    ativa.setSql({"SELECT /*PRG# 4901*/ DISTINCT T.ID_TABELA_PCP",
                  "  FROM ZELOR_PCP.TABELA_PCP T",
                  "  JOIN ZELOR_PCP.HISTORICO_HORAS_TABELA_PCP H ON H.ID_TABELA_PCP = T.ID_TABELA_PCP",
                  " WHERE H.SITUACAO IN ('A', 'S') AND T.ID_LINHA_PRODUCAO = :ID_LINHA_PRODUCAO",
                  "   AND T.DATA_ENCERRAMENTO IS NULL AND H.DATA_FIM IS NULL"});
    // The line needs a production order that is not closed and whose hour record is open with
    // situation A or S. Otherwise weighing cannot start.
    ativa.bind("ID_LINHA_PRODUCAO", linha("ID_LINHA_PRODUCAO"));
    ativa.open();
    if (ativa.isEmpty()) {
        const QString texto = tr("Não é possível iniciar a pesagem! ") + "\n" +
                              tr("Não existe Ordem de Produção ativa  para a linha ") + ui::toQString(linha("ID_LINHA_PRODUCAO")) +
                              " - " + ui::toQString(linha("DESCRICAO")) + " !";
        operatorPrompts().standardMessage(texto.toStdString(), 27, true);
        throw EAbort();
    }

    criaTelaProducao();
    // From here on, any return or exception ends by destroying the production screen, clearing the
    // pointer and closing the login. That includes the normal end of exec.
    struct Fecha {
        TF_ImpressaoEtiquetasLogin& login;
        ~Fecha()
        {
            delete login.F_ImpressaoEtiquetas.data();
            login.F_ImpressaoEtiquetas.clear();
            login.close();
        }
    } fecha{*this};
    // When the company produces by place, a user with no place gets the error and leaves through
    // the guard above, and the production screen is never shown.
    if (UsandoLocalProducao && !BuscaLocalProducao()) {
        operatorPrompts().messageBox(
            OperatorPrompts::BoxKind::Error,
            (tr("Nenhhum \"Local de Produção\" cadastrado para o usuário ") + Edit1->text() + "." + "\n" +
             tr(" Informe o Local de Produção nos Parâmetros para continuar !"))
                .toStdString(),
            OperatorPrompts::BoxButtons::Ok);
        return;
    }
    F_ImpressaoEtiquetas->exec();
}

void TF_ImpressaoEtiquetasLogin::B_CancelClick()
{
    // The private connection is dropped, and with it its registration.
    Database_Login.desconecta();
    close();
}

void TF_ImpressaoEtiquetasLogin::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        ui::guarded([this] { B_OkClick(); });
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        ui::guarded([this] { B_CancelClick(); });
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TF_ImpressaoEtiquetasLogin::eventFilter(QObject* watched, QEvent* event)
{
    // The base filter still runs, so the focus-out event carries on to the selector.
    if (watched == DBLookupComboBox2 && event->type() == QEvent::FocusOut) {
        ui::guarded([this] {
            v_origem = ui::toQString(linha("TIPO_PROCESSO"));
            UsandoLocalProducao = VerificaProducaoPorLocal();
            AtualizaPainelProcesso();
        });
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace zelor::login
