/*
 * Records production stops for this terminal in a frameless, maximized modal form, and keeps the
 * form open until the operator picks a category and a reason. gerenciarParada runs first: it sets
 * the terminal name, line and idle interval, installs the idle detector and resumes every stop
 * still open. A new stop comes from ativaParadaProducao (the operator's request) or paradaOciosa
 * (the detector). Both go through abreParada, which finds the active order, inserts the row,
 * rereads the open stops and shows the stop through mostraParada. The tiles are rebuilt from
 * queries and coloured from two kept ids; done writes the end time and the reason, while logoff
 * leaves the row open and closes the owning window.
 */
#include "production/paradas/TF_ControleParadaProducao.h"

#include "core/CodigosSaida.h"
#include "core/OperatorPrompts.h"
#include "core/Traducao.h"
#include "db/ConsultasNomeadas.h"
#include "db/DbError.h"
#include "db/U_ZELOR.h"
#include "labels/GeradorEtiquetas.h"
#include "ui/Guarded.h"
#include "ui/VariantText.h"
#include "ui/Texto.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <QPointer>

namespace zelor::production {

namespace {

// The station's open stops, with the line's description and the station's alias.
const char* const kSqlParadasAbertas = R"(SELECT C.ID_CONTROLE_PARADA_PRODUCAO, C.ID_LINHA_PRODUCAO, C.ID_TABELA_PCP,
       C.ESTACAO_TRABALHO, C.DATA_HORA_INICIO, C.OPERADOR, C.ORIGEM_PARADA, C.DATA_HORA_FINAL,
       C.ID_CATEGORIA_PARADA_MOTIVO, LP.DESCRICAO DESCRICAO_LINHA_PRODUCAO,
       (SELECT MAX(PB.NOME_ALIAS) FROM ZELOR_PCP.PARAMETRO_BALANCA PB
         WHERE PB.ESTACAO = C.ESTACAO_TRABALHO AND PB.CODIGO_EMPRESA = LP.CODIGO_EMPRESA) DESCRICAO_ESTACAO_TRABALHO
  FROM ZELOR_PCP.CONTROLE_PARADA_PRODUCAO C
  LEFT JOIN ZELOR_PCP.LINHA_PRODUCAO LP ON LP.ID_LINHA_PRODUCAO = C.ID_LINHA_PRODUCAO
 WHERE C.ESTACAO_TRABALHO = :ESTACAO_TRABALHO
   AND C.DATA_HORA_FINAL IS NULL
 ORDER BY C.DATA_HORA_INICIO, C.ID_CONTROLE_PARADA_PRODUCAO)";

// The idle minutes of the company.
const char* const kSqlTempoOcioso = R"(SELECT TEMPO_OCIOSO_CTRL_PARADAS
  FROM ZELOR_PCP.PARAMETROS
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA)";

// The active order of the station on its line: the order of its latest box (of the order given,
// or of today without one) that is not closed.
const char* const kSqlOrdemAtiva = R"(SELECT T.CODIGO_EMPRESA, LE.ID_LINHA_PRODUCAO, T.ID_TABELA_PCP,
       LP.DESCRICAO DESCRICAO_LINHA_PRODUCAO
  FROM ZELOR_PCP.LOTE_ENTRADA LE
  JOIN ZELOR_PCP.TABELA_PCP T ON T.ID_TABELA_PCP = LE.ID_TABELA_PCP
  JOIN ZELOR_PCP.LINHA_PRODUCAO LP ON LP.ID_LINHA_PRODUCAO = LE.ID_LINHA_PRODUCAO
 WHERE LE.NOME_TERMINAL = :NOME_TERMINAL
   AND LE.ID_LINHA_PRODUCAO = CAST(:ID_LINHA_PRODUCAO AS numeric)
   AND T.DATA_ENCERRAMENTO IS NULL
   AND ((CAST(:ID_TABELA_PCP AS numeric) = 0 AND date_trunc('day', LE.DATA_PRODUCAO) = date_trunc('day', localtimestamp))
        OR LE.ID_TABELA_PCP = CAST(:ID_TABELA_PCP AS numeric))
 ORDER BY LE.DATA_PRODUCAO DESC
 LIMIT 1)";

// The new row leaves DATA_HORA_FINAL and the reason null, so it matches kSqlParadasAbertas until
// done fills them in.
const char* const kSqlInsereParada = R"(INSERT INTO ZELOR_PCP.CONTROLE_PARADA_PRODUCAO
       (ID_CONTROLE_PARADA_PRODUCAO, ID_LINHA_PRODUCAO, ID_TABELA_PCP, ESTACAO_TRABALHO, DATA_HORA_INICIO,
        OPERADOR, ORIGEM_PARADA)
VALUES (CAST(:ID_CONTROLE_PARADA_PRODUCAO AS numeric), CAST(:ID_LINHA_PRODUCAO AS numeric),
        CAST(:ID_TABELA_PCP AS numeric), :ESTACAO_TRABALHO, CAST(:DATA_HORA_INICIO AS timestamp), :OPERADOR,
        CAST(:ORIGEM_PARADA AS numeric)))";

// Ends a stop by setting its end time, its reason and the operator who gave the reason, all at
// once.
const char* const kSqlAtualizaParada = R"(UPDATE ZELOR_PCP.CONTROLE_PARADA_PRODUCAO
   SET OPERADOR = :OPERADOR,
       DATA_HORA_FINAL = CAST(:DATA_HORA_FINAL AS timestamp),
       ID_CATEGORIA_PARADA_MOTIVO = CAST(:ID_CATEGORIA_PARADA_MOTIVO AS numeric)
 WHERE ID_CONTROLE_PARADA_PRODUCAO = CAST(:ID_CONTROLE_PARADA_PRODUCAO AS numeric))";

// The operator who resumes an open stop.
const char* const kSqlOperadorParada = R"(UPDATE ZELOR_PCP.CONTROLE_PARADA_PRODUCAO
   SET OPERADOR = :OPERADOR
 WHERE ID_CONTROLE_PARADA_PRODUCAO = CAST(:ID_CONTROLE_PARADA_PRODUCAO AS numeric))";

// Every category is read, with no filter; carregaCategorias shows the reasons of the first row in
// this order.
const char* const kSqlCategorias = R"(SELECT ID_CATEGORIA_PARADA, DESCRICAO
  FROM ZELOR_PCP.CATEGORIA_PARADA
 ORDER BY DESCRICAO)";

// carregaMotivos binds 0 here when no category exists.
const char* const kSqlMotivos = R"(SELECT ID_CATEGORIA_PARADA_MOTIVO, DESCRICAO
  FROM ZELOR_PCP.CATEGORIA_PARADA_MOTIVO
 WHERE ID_CATEGORIA_PARADA = CAST(:ID_CATEGORIA_PARADA AS numeric)
 ORDER BY DESCRICAO)";

const QColor kCorBloco(0xFF, 0xCF, 0xCE);   // the tiles' base colour
const QColor kCorTextoBloco(0x8C, 0, 0);    // their text
const QColor kCorEscolhido(Qt::yellow);

using ui::texto;

// The whole style sheet is replaced on every call, so switching a tile between chosen and not
// chosen never stacks rules.
void pinta(QPushButton* bloco, bool escolhido)
{
    bloco->setStyleSheet(QString("QPushButton { background-color: %1; color: %2; font-weight: bold; }")
                             .arg((escolhido ? kCorEscolhido : kCorBloco).name(), kCorTextoBloco.name()));
}

// Removes the tiles of a grid.
void limpa(std::vector<std::pair<double, QPushButton*>>& blocos)
{
    // Deleting a child widget also takes it out of its parent's layout, so the grid keeps no stale
    // items before new tiles are added.
    for (auto& [id, bloco] : blocos) delete bloco;
    blocos.clear();
}

// Named so that the checks over every statement of the station find them.
const db::ConsultasNomeadas kConsultas("paradas/TF_ControleParadaProducao", {
    {"kSqlParadasAbertas", kSqlParadasAbertas},
    {"kSqlTempoOcioso", kSqlTempoOcioso},
    {"kSqlOrdemAtiva", kSqlOrdemAtiva},
    {"kSqlInsereParada", kSqlInsereParada},
    {"kSqlAtualizaParada", kSqlAtualizaParada},
    {"kSqlOperadorParada", kSqlOperadorParada},
    {"kSqlCategorias", kSqlCategorias},
    {"kSqlMotivos", kSqlMotivos}});

}  // namespace

// Builds the title, the "since" row with the chronometer, two scroll areas (categories one part
// wide, reasons three) and the footer labels. The caption texts are set later by retranslate,
// which finds the labels by the object names given here.
TF_ControleParadaProducao::TF_ControleParadaProducao(QWidget* parent) : ui::TF_Single_Form5(parent)
{
    setObjectName("F_ControleParadaProducao");
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    B_Logoff = addToolButton(texto("&Logoff"), texto("Logoff na aplicação"));
    B_Logoff->setObjectName("B_Logoff");
    connect(B_Logoff, &QToolButton::clicked, this, [this] { ui::guarded([&] { B_LogoffClick(); }); });

    auto* titulo = new QLabel(this);
    titulo->setObjectName("lblTitulo");
    QFont grande = titulo->font();
    grande.setBold(true);
    grande.setPointSize(24);
    titulo->setFont(grande);
    titulo->setAlignment(Qt::AlignCenter);
    corpo->addWidget(titulo);

    auto* inicio = new QHBoxLayout;
    auto* rotuloInicio = new QLabel(this);
    rotuloInicio->setObjectName("lblRotuloParadoDesde");
    lblParadoDesde = new QLabel(this);
    lblParadoDesde->setObjectName("lblParadoDesde");
    lblCronometro = new QLabel("00:00:00", this);
    lblCronometro->setObjectName("lblCronometro");
    QFont crono = lblCronometro->font();
    crono.setBold(true);
    crono.setPointSize(36);
    lblCronometro->setFont(crono);
    inicio->addWidget(rotuloInicio);
    inicio->addWidget(lblParadoDesde);
    inicio->addStretch();
    inicio->addWidget(lblCronometro);
    corpo->addLayout(inicio);

    auto* escolhas = new QHBoxLayout;
    const auto grade = [this](const char* nome) {
        auto* area = new QScrollArea(this);
        area->setWidgetResizable(true);
        auto* w = new QWidget(area);
        w->setObjectName(nome);
        area->setWidget(w);
        return std::pair{area, w};
    };
    // The categories widget gets a vertical layout and the reasons widget a grid layout.
    // carregaCategorias and carregaMotivos static_cast the layouts to exactly these types, so
    // changing one here means changing that cast too.
    auto [areaCategorias, categorias] = grade("DBCtrlGrid1");
    auto [areaMotivos, motivos] = grade("DBCtrlGrid2");
    DBCtrlGrid1 = categorias;
    DBCtrlGrid2 = motivos;
    new QVBoxLayout(DBCtrlGrid1);
    new QGridLayout(DBCtrlGrid2);
    escolhas->addWidget(areaCategorias, 1);
    escolhas->addWidget(areaMotivos, 3);
    corpo->addLayout(escolhas, 1);

    auto* rodape = new QHBoxLayout;
    // Each tuple carries the address of a member pointer, so the loop fills lblLinhaProducao,
    // lblEstacaoTrabalho and lblOperador. The first names are the ones retranslate looks up.
    for (auto [rotulo, campo, nome] : {std::tuple{"lblRotuloLinha", &lblLinhaProducao, "lblLinhaProducao"},
                                       std::tuple{"lblRotuloEstacao", &lblEstacaoTrabalho, "lblEstacaoTrabalho"},
                                       std::tuple{"lblRotuloOperador", &lblOperador, "lblOperador"}}) {
        auto* r = new QLabel(this);
        r->setObjectName(rotulo);
        *campo = new QLabel(this);
        (*campo)->setObjectName(nome);
        rodape->addWidget(r);
        rodape->addWidget(*campo, 1);
    }
    corpo->addLayout(rodape);

    cronoTimer = new QTimer(this);
    cronoTimer->setInterval(1000);
    // showEvent calls the same cronoTick_ wrapper directly, so the first tick does not wait a
    // whole second.
    connect(cronoTimer, &QTimer::timeout, this, [this] { cronoTick_([&] { cronoTimerTimer(); }); });
    // The detector is a child of the form and lives as long as it does. It does nothing until
    // gerenciarParada installs it with paradaOciosa as its action.
    TimerOcioso = new DetectorOciosidade(this);
    // A label run in progress is the station working: no idle stop comes while one prints.
    TimerOcioso->setOcupado([] { return labels::ExecucoesEmCurso(); });
    // The logoff closes the window the form belongs to (the production screen), which waits for
    // the label runs before it closes and the station ends; the host then ends with the logoff's
    // own exit code, which the kiosk reads to return to its prompt for the next operator.
    encerraAplicacao = [this] {
        qApp->setProperty(saida::kPropriedadeCodigo, saida::kLogoff);
        // The close is deferred to the event loop, so it runs after B_LogoffClick and the dialog's
        // exec have returned. The QPointer skips it if the owner is destroyed before then.
        QPointer<QWidget> dono(parentWidget());
        QTimer::singleShot(0, [dono] {
            if (dono) dono->close();
        });
    };
    // The open-stops query lives on the form, so mostraParada can look up the shown stop's row
    // after abreParadasAbertas has run.
    Q_ControleParadaProducao.setSql(kSqlParadasAbertas);
    retranslate();
}

TF_ControleParadaProducao::~TF_ControleParadaProducao() = default;

void TF_ControleParadaProducao::retranslate()
{
    setWindowTitle(texto("Controle Parada Produção"));
    B_Sair->setText(texto("&Voltar"));
    // Each findChild depends on an object name set in the constructor; if one is renamed there,
    // this dereferences null.
    findChild<QLabel*>("lblTitulo")->setText(texto("Estação de Trabalho Parada"));
    findChild<QLabel*>("lblRotuloParadoDesde")->setText(texto("Parado desde"));
    findChild<QLabel*>("lblRotuloLinha")->setText(texto("Linha de Produção"));
    findChild<QLabel*>("lblRotuloEstacao")->setText(texto("Estação de Trabalho"));
    findChild<QLabel*>("lblRotuloOperador")->setText(texto("Operador"));
}

// Negative elapsed time shows as 00:00:00, and hours wrap at 24. For example, 90061 s gives 25 %
// 24 = 1 h, 1501 % 60 = 1 min and 1 s, shown as "01:01:01".
QString TF_ControleParadaProducao::cronometro(std::chrono::seconds decorrido)
{
    const auto s = std::max<long long>(decorrido.count(), 0);
    return QString("%1:%2:%3")
        .arg(s / 3600 % 24, 2, 10, QChar('0'))
        .arg(s / 60 % 60, 2, 10, QChar('0'))
        .arg(s % 60, 2, 10, QChar('0'));
}

void TF_ControleParadaProducao::cronoTimerTimer()
{
    // Categories that could not be read when the form showed because the session was away come
    // with the first tick that reaches the database again: without them the stop cannot end.
    if (categoriasPendentes_) recarregaCategorias();
    // Elapsed time is measured on the server clock from dataInicial. An idle stop, which is
    // backdated by the interval, therefore shows that interval on its first tick.
    lblCronometro->setText(cronometro(std::chrono::duration_cast<std::chrono::seconds>(U_ZELOR::DataServidor() - dataInicial)));
}

bool TF_ControleParadaProducao::abreParadasAbertas()
{
    Q_ControleParadaProducao.setText("ESTACAO_TRABALHO", ui::toStd(nomeTerminal));
    Q_ControleParadaProducao.open();
    // True when the terminal has at least one open stop; the query is left open so callers can
    // walk its rows.
    return !Q_ControleParadaProducao.isEmpty();
}

void TF_ControleParadaProducao::gerenciarParada(TPrograma programa, double linhaPadrao)
{
    // Must run before the other entry points: it sets the terminal name used by every query and
    // installs the idle detector.
    nomeTerminal = QString::fromStdString(U_ZELOR::BuscaNomeTerminal()).trimmed();
    programaAtivo = programa;
    vIdLinhaProducaoAtiva = linhaPadrao;

    db::Query tempo;
    tempo.setSql(kSqlTempoOcioso);
    tempo.bind("CODIGO_EMPRESA", U_ZELOR::EmpresaAtual());
    tempo.open();
    // A missing row or a null value counts as 0 minutes.
    const long long minutos = tempo.isEmpty() ? 0 : tempo.field("TEMPO_OCIOSO_CTRL_PARADAS").toInteger().value_or(0);
    // For example, 5 minutes gives 300000 ms; 0 or a negative value falls back to 30000 ms.
    TimerOcioso->setIntervalo(minutos > 0 ? std::chrono::milliseconds(minutos * 60000) : std::chrono::milliseconds(30000));

    abreParadasAbertas();
    TimerOcioso->instala([this] { paradaOciosa(); });
    // Every stop left open is resumed, the oldest first, each until its reason is given.
    std::vector<std::pair<double, db::DateTime>> abertas;
    // The ids and start times are copied out first, because mostraParada moves the cursor of this
    // same query while it looks for the shown row.
    for (Q_ControleParadaProducao.first(); !Q_ControleParadaProducao.eof(); Q_ControleParadaProducao.next())
        abertas.emplace_back(Q_ControleParadaProducao.field("ID_CONTROLE_PARADA_PRODUCAO").toDouble().value_or(0),
                             Q_ControleParadaProducao.field("DATA_HORA_INICIO").toDateTime().value_or(db::DateTime{}));
    for (const auto& [id, inicio] : abertas) {
        if (logoff_) return;  // the operator left at one of them: the others wait for the next start
        idParada = id;
        gravaOperador(id);
        dataInicial = inicio;
        // Blocks in exec until done accepts a reason or the operator logs off.
        mostraParada();
    }
}

void TF_ControleParadaProducao::setIdTabelaPCP(double idTabelaPcp)
{
    vIdTabelaPCP = idTabelaPcp;
}

void TF_ControleParadaProducao::atualizaLinhaProducao(double idLinhaProducao)
{
    vIdLinhaProducaoAtiva = idLinhaProducao;
    // Changing the line counts as activity, so the idle time starts over.
    TimerOcioso->atividade();
}

void TF_ControleParadaProducao::ativaParadaProducao()
{
    // A stop the operator asks for starts now, on the server clock.
    dataInicial = U_ZELOR::DataServidor();
    abreParada(true);
}

void TF_ControleParadaProducao::paradaOciosa()
{
    // The detector keeps polling while a stop requested by the operator is on screen, and this
    // guard keeps it from opening a second stop.
    if (isVisible()) return;  // one stop at a time
    // The stop is backdated to when the station went quiet. For example, with a 10-minute
    // interval, the stop starts 10 minutes before the server's current time.
    dataInicial = U_ZELOR::DataServidor() - TimerOcioso->intervalo();
    abreParada(false);
}

void TF_ControleParadaProducao::abreParada(bool avisa)
{
    db::Query ordem;
    ordem.setSql(kSqlOrdemAtiva);
    ordem.setText("NOME_TERMINAL", ui::toStd(nomeTerminal));
    ordem.setFloat("ID_LINHA_PRODUCAO", vIdLinhaProducaoAtiva);
    ordem.setFloat("ID_TABELA_PCP", vIdTabelaPCP);
    ordem.open();
    // With no active order, an idle stop is dropped silently (avisa is false), and the detector
    // starts its idle time over after the action.
    if (ordem.isEmpty()) {
        if (avisa)
            operatorPrompts().messageBox(OperatorPrompts::BoxKind::Warning, zelor::tr("ATENÇÃO! Não existe Ordem de Produção Ativa."),
                                         OperatorPrompts::BoxButtons::Ok);
        return;
    }
    try {
        // idParada changes only after the insert succeeds, so a failure leaves the previous value
        // in place.
        const double id = U_ZELOR::ProximoSequencial("ZELOR_PCP.SQ_CONTROLE_PARADA_PRODUCAO");
        db::Query insere;
        insere.setSql(kSqlInsereParada);
        insere.setFloat("ID_CONTROLE_PARADA_PRODUCAO", id);
        insere.bind("ID_LINHA_PRODUCAO", ordem.field("ID_LINHA_PRODUCAO"));
        insere.bind("ID_TABELA_PCP", ordem.field("ID_TABELA_PCP"));
        insere.setText("ESTACAO_TRABALHO", ui::toStd(nomeTerminal));
        insere.setDateTime("DATA_HORA_INICIO", dataInicial);
        insere.setText("OPERADOR", U_ZELOR::UsuarioBanco());
        insere.setInteger("ORIGEM_PARADA", programaAtivo == TPrograma::SaidaProducao ? 1 : 0);
        insere.execute();
        idParada = id;
    } catch (const std::exception& erro) {
        qWarning("Parada não inserida: %s", erro.what());
        operatorPrompts().messageBox(OperatorPrompts::BoxKind::Warning, zelor::tr("Erro na inserção da Parada!"),
                                     OperatorPrompts::BoxButtons::Ok);
        return;
    }
    // The stop is recorded: the form shows it even when its row cannot be read back for the
    // captions, so that it gets its reason and is not left open behind the operator's back.
    try {
        abreParadasAbertas();
    } catch (const std::exception& erro) {
        qWarning("Parada %.0f inserida e não relida: %s", idParada, erro.what());
        // A closed query makes mostraParada fill the captions from the local values.
        Q_ControleParadaProducao.close();
    }
    mostraParada();
}

// The stop row shown (idParada) with both choices cleared, modal.
void TF_ControleParadaProducao::mostraParada()
{
    // Looks for the row of idParada among the open stops. If the query could not be read or the
    // row is missing (eof), the captions come from the local values and the line caption is left
    // blank.
    const bool lida = Q_ControleParadaProducao.isOpen();
    if (lida)
        for (Q_ControleParadaProducao.first(); !Q_ControleParadaProducao.eof(); Q_ControleParadaProducao.next())
            if (Q_ControleParadaProducao.field("ID_CONTROLE_PARADA_PRODUCAO").toDouble().value_or(0) == idParada) break;
    if (!lida || Q_ControleParadaProducao.eof()) {
        lblParadoDesde->setText(ui::toQString(db::Variant(dataInicial)));
        lblLinhaProducao->clear();
        lblEstacaoTrabalho->setText(nomeTerminal);
        lblOperador->setText(QString::fromStdString(U_ZELOR::UsuarioBanco()));
    } else {
        lblParadoDesde->setText(ui::toQString(Q_ControleParadaProducao.field("DATA_HORA_INICIO")));
        lblLinhaProducao->setText(ui::toQString(Q_ControleParadaProducao.field("DESCRICAO_LINHA_PRODUCAO")));
        lblEstacaoTrabalho->setText(ui::toQString(Q_ControleParadaProducao.field("DESCRICAO_ESTACAO_TRABALHO")));
        lblOperador->setText(ui::toQString(Q_ControleParadaProducao.field("OPERADOR")));
    }
    // Both choices start cleared, so done refuses to close until the operator picks a category and
    // a reason.
    vUltimaCategoriaParadaSelecionada = 0;
    vUltimoMotivoParadaSelecioado = 0;
    // Modal: mostraParada returns only after done or a logoff ends the dialog.
    exec();
}

void TF_ControleParadaProducao::showEvent(QShowEvent* event)
{
    ui::TF_Single_Form5::showEvent(event);
    // The form is maximized again each time it shows.
    setWindowState(windowState() | Qt::WindowMaximized);
    vUltimaCategoriaParadaSelecionada = 0;
    vUltimoMotivoParadaSelecioado = 0;
    // logoff_ is reset on every show, so the loop in gerenciarParada stops only when the operator
    // logs off at the current stop.
    logoff_ = false;
    // Forces cronoTimerTimer to rebuild the tiles on the first tick.
    categoriasPendentes_ = true;
    // Nothing of the showing escapes into the event loop: the first tick reads the categories
    // and the time, and the chronometer runs whatever it gives.
    cronoTimer->start();
    cronoTick_([&] { cronoTimerTimer(); });
}

void TF_ControleParadaProducao::recarregaCategorias()
{
    try {
        // On success the flag is cleared. A DbError with a lost connection keeps it set, so the
        // next tick tries again; every error is still rethrown to the caller.
        carregaCategorias();
        categoriasPendentes_ = false;
    } catch (const db::DbError& erro) {
        // Read again once the session is back; any other error is shown once and not repeated.
        if (!erro.connectionLost()) categoriasPendentes_ = false;
        throw;
    } catch (...) {
        categoriasPendentes_ = false;
        throw;
    }
}

void TF_ControleParadaProducao::carregaCategorias()
{
    // Both grids are cleared, because the shown reasons belong to the categories being replaced.
    limpa(blocosCategoria);
    limpa(blocosMotivo);
    db::Query categorias;
    categorias.setSql(kSqlCategorias);
    categorias.open();
    auto* layout = static_cast<QVBoxLayout*>(DBCtrlGrid1->layout());
    for (categorias.first(); !categorias.eof(); categorias.next()) {
        const double id = categorias.field("ID_CATEGORIA_PARADA").toDouble().value_or(0);
        auto* bloco = new QPushButton(ui::toQString(categorias.field("DESCRICAO")), DBCtrlGrid1);
        bloco->setObjectName("categoria" + QString::number(id));
        bloco->setMinimumHeight(60);
        // The id is captured by value, so each tile reports its own category after the loop has
        // moved on.
        connect(bloco, &QPushButton::clicked, this, [this, id] { ui::guarded([&] { escolheCategoria(id); }); });
        layout->addWidget(bloco);
        blocosCategoria.emplace_back(id, bloco);
    }
    // The first category's reasons are shown; nothing is chosen yet.
    carregaMotivos(blocosCategoria.empty() ? 0 : blocosCategoria.front().first);
    pintaBlocos();
}

void TF_ControleParadaProducao::carregaMotivos(double idCategoria)
{
    limpa(blocosMotivo);
    db::Query motivos;
    motivos.setSql(kSqlMotivos);
    motivos.setFloat("ID_CATEGORIA_PARADA", idCategoria);
    motivos.open();
    auto* layout = static_cast<QGridLayout*>(DBCtrlGrid2->layout());
    int i = 0;
    for (motivos.first(); !motivos.eof(); motivos.next(), ++i) {
        const double id = motivos.field("ID_CATEGORIA_PARADA_MOTIVO").toDouble().value_or(0);
        auto* bloco = new QPushButton(ui::toQString(motivos.field("DESCRICAO")), DBCtrlGrid2);
        bloco->setObjectName("motivo" + QString::number(id));
        bloco->setMinimumHeight(60);
        connect(bloco, &QPushButton::clicked, this, [this, id] { ui::guarded([&] { escolheMotivo(id); }); });
        // Three tiles per row: the fifth reason (i = 4) goes to row 1, column 1.
        layout->addWidget(bloco, i / 3, i % 3);
        blocosMotivo.emplace_back(id, bloco);
    }
}

// Drawing only colours the tiles from the choices kept; it never changes a choice.
void TF_ControleParadaProducao::pintaBlocos()
{
    for (auto& [id, bloco] : blocosCategoria) pinta(bloco, id == vUltimaCategoriaParadaSelecionada);
    for (auto& [id, bloco] : blocosMotivo) pinta(bloco, id == vUltimoMotivoParadaSelecioado);
}

void TF_ControleParadaProducao::escolheCategoria(double idCategoria)
{
    // Clicking the chosen category again keeps the chosen reason and does not reload the reasons.
    if (idCategoria != vUltimaCategoriaParadaSelecionada) {
        vUltimaCategoriaParadaSelecionada = idCategoria;
        // A reason from the previous category no longer applies, so it is cleared.
        vUltimoMotivoParadaSelecioado = 0;
        carregaMotivos(idCategoria);
    }
    pintaBlocos();
}

void TF_ControleParadaProducao::escolheMotivo(double idMotivo)
{
    vUltimoMotivoParadaSelecioado = idMotivo;
    pintaBlocos();
}

// A stop resumed by this operator.
void TF_ControleParadaProducao::gravaOperador(double id)
{
    db::Query atualiza;
    atualiza.setSql(kSqlOperadorParada);
    atualiza.setText("OPERADOR", U_ZELOR::UsuarioBanco());
    atualiza.setFloat("ID_CONTROLE_PARADA_PRODUCAO", id);
    atualiza.execute();
}

void TF_ControleParadaProducao::closeEvent(QCloseEvent* event)
{
    // The close event is ignored and goes through done instead. Closing the window therefore also
    // requires a reason.
    event->ignore();
    done(QDialog::Rejected);
}

void TF_ControleParadaProducao::done(int resultado)
{
    // Every result code needs both choices. Returning here keeps the dialog open and exec running.
    if (vUltimaCategoriaParadaSelecionada == 0 || vUltimoMotivoParadaSelecioado == 0) {
        operatorPrompts().messageBox(OperatorPrompts::BoxKind::Warning,
                                     zelor::tr("ATENÇÃO! É obrigatório informar o motivo da parada!"), OperatorPrompts::BoxButtons::Ok);
        return;
    }
    try {
        db::Query atualiza;
        atualiza.setSql(kSqlAtualizaParada);
        atualiza.setText("OPERADOR", U_ZELOR::UsuarioBanco());
        // The end time comes from the server clock, the same clock used for the start and for the
        // chronometer.
        atualiza.setDateTime("DATA_HORA_FINAL", U_ZELOR::DataServidor());
        atualiza.setFloat("ID_CATEGORIA_PARADA_MOTIVO", vUltimoMotivoParadaSelecioado);
        atualiza.setFloat("ID_CONTROLE_PARADA_PRODUCAO", idParada);
        atualiza.execute();
    } catch (const std::exception& erro) {
        // The stop stays open in the database and is resumed at the next start.
        qWarning("Motivo da parada %.0f não gravado: %s", idParada, erro.what());
        operatorPrompts().messageBox(OperatorPrompts::BoxKind::Error, zelor::tr("Erro ao gravar o motivo da parada!"),
                                     OperatorPrompts::BoxButtons::Ok);
    }
    // These steps run even when the update failed, so the dialog still closes.
    cronoTimer->stop();
    idParada = 0;
    // The idle time starts over here, so a new idle stop needs a full interval after this one.
    TimerOcioso->atividade();
    // The base done ends the exec that mostraParada is waiting in.
    ui::TF_Single_Form5::done(resultado);
}

void TF_ControleParadaProducao::B_LogoffClick()
{
    // Answering no leaves the stop on screen unchanged.
    if (!operatorPrompts().askYesNo(zelor::tr("Confirma o Logoff da Aplicação?"))) return;
    // The stop stays open without its reason, and is resumed at the next start.
    logoff_ = true;
    cronoTimer->stop();
    idParada = 0;
    // Calls the base done directly, skipping this form's reason check, so the row stays open
    // without a reason.
    if (isVisible()) ui::TF_Single_Form5::done(QDialog::Rejected);
    // The owning window is closed afterwards, from the event loop.
    encerraAplicacao();
}

}  // namespace zelor::production
