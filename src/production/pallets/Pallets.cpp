// Pallet assembly: the order item's open pallet with its programmed, produced and remaining
// quantity, a new pallet when none is open, the pallet closed (when its quantity is reached or by
// the operator) and its label printed, and the previous pallet reopened. Opening, filling,
// closing and discarding a pallet are serialised per order item by the server's pallet routines,
// so that stations filling one item never open two pallets, overfill one, close one twice or
// discard one that holds a box.
#include "production/tela/TF_ImpressaoEtiquetas.h"

#include "core/EAbort.h"
#include "core/FormatSettings.h"
#include "core/OperatorPrompts.h"
#include "core/Peso.h"
#include "core/Traducao.h"
#include "db/ConsultasNomeadas.h"
#include "db/U_ZELOR.h"
#include "ui/VariantText.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace zelor::production {

namespace {

// The open pallets of the order item (of this terminal when the item keeps distinct pallets),
// oldest first, with what they hold and their balance.
const char* const kSqlBuscaPallet = R"(SELECT /*PRG# 4902*/ P.ID_PALLET, P.SITUACAO,
       I.QUANTIDADE_PRODUZIDA_PALLET QUANTIDADE_PROGRAMADA, I.UNIDADE_PRODUZIDA_PALLET,
       COALESCE(ZELOR_PCP.PKG_PALLET_PRODUZIDO(P.ID_PALLET), 0) QUANTIDADE_PRODUZIDA,
       COALESCE(I.QUANTIDADE_PRODUZIDA_PALLET, 0) - COALESCE(ZELOR_PCP.PKG_PALLET_PRODUZIDO(P.ID_PALLET), 0) SALDO
  FROM ZELOR_PCP.PALLET P
  JOIN ZELOR_PCP.ITEM_TABELA_PCP I ON I.ID_ITEM_TABELA_PCP = P.ID_ITEM_TABELA_PCP
 WHERE P.ID_ITEM_TABELA_PCP = CAST(:id_item_tabela_pcp AS numeric)
   AND P.SITUACAO = 'I'
   AND P.ORIGEM = 'P'
   AND ((I.PALLET_DISTINTO = 1 AND P.NOME_TERMINAL = :nome_terminal) OR I.PALLET_DISTINTO = 0)
 ORDER BY P.ID_PALLET)";

// The pallet before a pallet of the item (of the same terminal for distinct pallets), never a
// discarded one, with what it holds.
const char* const kSqlBuscaPalletAnterior = R"(SELECT /*PRG# 4902*/ Q.ID_PALLET,
       COALESCE(ZELOR_PCP.PKG_PALLET_PRODUZIDO(Q.ID_PALLET), 0) QUANTIDADE_PRODUZIDA
  FROM (SELECT MAX(P.ID_PALLET) ID_PALLET
          FROM ZELOR_PCP.PALLET P
         WHERE P.ID_PALLET < CAST(:id_pallet AS numeric)
           AND P.SITUACAO <> 'E'
           AND P.ORIGEM = 'P'
           AND P.ID_ITEM_TABELA_PCP = CAST(:id_item_tabela_pcp AS numeric)
           AND (CAST(:pallet_distinto AS integer) <> 1 OR P.NOME_TERMINAL = :nome_terminal)) Q)";

// The company's homogeneous-pallet layout and whether that layout is active.
const char* const kSqlLayoutPallet = R"(SELECT /*PRG# 4902*/ P.LAYOUT_PALLET_HOMOGENEO, L.ATIVO ATIVO_HOMOGENEO
  FROM ZELOR_PCP.PARAMETROS P
  LEFT JOIN ZELOR_VEN.LAYOUT_EXP L ON L.ID_LAYOUT_EXP = P.LAYOUT_PALLET_HOMOGENEO
 WHERE P.CODIGO_EMPRESA = :codigo_empresa)";

const char* const kSqlLayoutAtivo = R"(SELECT /*PRG# 4902*/ L.ATIVO FROM ZELOR_VEN.LAYOUT_EXP L
 WHERE L.ID_LAYOUT_EXP = CAST(:id_layout AS numeric))";

const char* const kSqlCriaPallet = R"(SELECT /*PRG# 4902*/ ZELOR_PCP.PKG_PALLET_CRIA_PALLET(CAST(:sequencial_produto AS numeric),
       CAST(:codigo_almoxarifado AS numeric), CAST(:id_item_tabela_pcp AS numeric), CAST(:nome_terminal AS text),
       CAST(:desmontar_automatico AS numeric)) ID_PALLET)";

const char* const kSqlConcluiPallet = R"(SELECT /*PRG# 4902*/ CAST(ZELOR_PCP.PKG_PALLET_CONCLUIR(CAST(:id_pallet AS numeric),
       CAST(:id_endereco AS numeric), CAST(:id_camara AS numeric)) AS integer) CONCLUIDO)";

const char* const kSqlReabrePallet = R"(SELECT /*PRG# 4902*/ CAST(ZELOR_PCP.PKG_PALLET_REABRIR(CAST(:id_pallet AS numeric),
       CAST(:id_pallet_anterior AS numeric)) AS integer) REABERTO)";

const char* const kSqlProduzidoPallet = R"(SELECT /*PRG# 4902*/
       COALESCE(ZELOR_PCP.PKG_PALLET_PRODUZIDO(CAST(:id_pallet AS numeric)), 0) QUANTIDADE_PRODUZIDA)";

// The item's last closed pallet (of this terminal when the item keeps distinct pallets).
const char* const kSqlUltimoPalletEncerrado = R"(SELECT /*PRG# 4902*/ MAX(P.ID_PALLET) ID_PALLET
  FROM ZELOR_PCP.PALLET P
 WHERE P.ID_ITEM_TABELA_PCP = CAST(:id_item_tabela_pcp AS numeric)
   AND P.SITUACAO = 'C'
   AND P.ORIGEM = 'P'
   AND (CAST(:pallet_distinto AS integer) <> 1 OR P.NOME_TERMINAL = :nome_terminal))";

// A reversal takes back the previous pallet: it receives boxes again.
const char* const kSqlAbrePallet = R"(update /*PRG# 4902*/ zelor_pcp.pallet
    set situacao = 'I'
  where id_pallet = CAST(:id_pallet AS numeric))";

double numero(const db::Variant& v)
{
    return v.toDouble().value_or(0);
}

QString formataId(double id)
{
    return QString::fromStdString(FormatFloat("0", id));
}

// Named so that the checks over every statement of the station find them.
const db::ConsultasNomeadas kConsultas("pallets/Pallets", {
    {"kSqlBuscaPallet", kSqlBuscaPallet},
    {"kSqlBuscaPalletAnterior", kSqlBuscaPalletAnterior},
    {"kSqlLayoutPallet", kSqlLayoutPallet},
    {"kSqlLayoutAtivo", kSqlLayoutAtivo},
    {"kSqlCriaPallet", kSqlCriaPallet},
    {"kSqlConcluiPallet", kSqlConcluiPallet},
    {"kSqlReabrePallet", kSqlReabrePallet},
    {"kSqlProduzidoPallet", kSqlProduzidoPallet},
    {"kSqlUltimoPalletEncerrado", kSqlUltimoPalletEncerrado},
    {"kSqlAbrePallet", kSqlAbrePallet}});

}  // namespace

void TF_ImpressaoEtiquetas::preparaConsultasPallets()
{
    Q_BuscaPallet.setSql(kSqlBuscaPallet);
    Q_BuscaPalletAnterior.setSql(kSqlBuscaPalletAnterior);
    Q_LayoutPallet.setSql(kSqlLayoutPallet);
}

db::Variant TF_ImpressaoEtiquetas::itemPallet(std::string_view coluna) const
{
    return Q_OrdemProducao.isOpen() && !Q_OrdemProducao.eof() ? Q_OrdemProducao.field(coluna) : db::Variant();
}

QString TF_ImpressaoEtiquetas::formataQuantidadePallet(double quantidade) const
{
    const bool caixas = ui::toQString(itemPallet("UNIDADE_PRODUZIDA_PALLET")) == "Cx";
    return QString::fromStdString(FormatFloat(caixas ? "0" : ",0.000", quantidade));
}

void TF_ImpressaoEtiquetas::abreBuscaPallet()
{
    Q_BuscaPallet.bind("id_item_tabela_pcp", itemPallet("ID_ITEM_TABELA_PCP"));
    Q_BuscaPallet.setText("nome_terminal", ui::toStd(estado.nomeTerminal));
    Q_BuscaPallet.open();
}

double TF_ImpressaoEtiquetas::buscaPalletAnterior(double idPallet)
{
    Q_BuscaPalletAnterior.bind("id_item_tabela_pcp", itemPallet("ID_ITEM_TABELA_PCP"));
    Q_BuscaPalletAnterior.setFloat("id_pallet", idPallet);
    Q_BuscaPalletAnterior.setInteger("pallet_distinto", itemPallet("PALLET_DISTINTO").toInteger().value_or(0));
    Q_BuscaPalletAnterior.setText("nome_terminal", ui::toStd(estado.nomeTerminal));
    Q_BuscaPalletAnterior.open();
    return Q_BuscaPalletAnterior.isEmpty() ? 0 : numero(Q_BuscaPalletAnterior.field("ID_PALLET"));
}

void TF_ImpressaoEtiquetas::mostraPalletAnterior(double idAnterior)
{
    estado.nId_PalletAnterior = idAnterior;
    b_reabrirpallet->setText(zelor::tr("<F6> Reabrir %1", {FormatFloat("0", idAnterior)}).c_str());
    b_reabrirpallet->setVisible(idAnterior > 0);
}

void TF_ImpressaoEtiquetas::habilitarPallet(bool habilita)
{
    auto& e = estado;
    if (!habilita) {
        PnlPallet->hide();
        return;
    }
    // 1.
    PnlPallet->show();
    const QString unidade = ui::toQString(itemPallet("UNIDADE_PRODUZIDA_PALLET"));
    for (QLabel* l : {lb_UndProgramado, lb_UndProduzido, lb_UndSaldo}) l->setText(unidade);
    lblPalletProgramado->setText(formataQuantidadePallet(numero(itemPallet("QUANTIDADE_PRODUZIDA_PALLET"))));

    // 2. The warehouse of a new pallet.
    double almoxarifado = numero(itemPallet("CODIGO_ALMOXARIFADO"));
    const auto& login = F_ImpressaoEtiquetasLogin;
    const int processo = login.cmbProcessos->currentIndex();
    const double doProcesso = processo >= 0 && processo < login.Q_Processo.rowCount()
                                  ? numero(login.Q_Processo.result().value(processo, "CODIGO_ALMOXARIFADO"))
                                  : 0;
    if (!pnlProcesso->isHidden() && doProcesso > 0) almoxarifado = doProcesso;
    else if (!linha("CODIGO_ALMOXARIFADO_PRODUCAO").isNull()) almoxarifado = numero(linha("CODIGO_ALMOXARIFADO_PRODUCAO"));

    // 3-4.
    e.nId_PalletAnterior = 0;
    abreBuscaPallet();
    if (!Q_BuscaPallet.isEmpty()) {
        // A full pallet is closed by the after-open step, which shows the next one itself.
        if (Q_BuscaPalletAfterOpen()) return;
        e.nId_Pallet = numero(Q_BuscaPallet.field("ID_PALLET"));
        if (numero(Q_BuscaPallet.field("QUANTIDADE_PRODUZIDA")) != 0) {
            b_reabrirpallet->hide();
        } else if (const double anterior = buscaPalletAnterior(e.nId_Pallet); anterior > 0) {
            const double programado = numero(Q_BuscaPallet.field("QUANTIDADE_PROGRAMADA"));
            const double produzidoAnterior = numero(Q_BuscaPalletAnterior.field("QUANTIDADE_PRODUZIDA"));
            if (e.Estorno && gramas(programado) > gramas(produzidoAnterior)) {
                db::Query abre;
                abre.setSql(kSqlAbrePallet);
                abre.setFloat("id_pallet", anterior);
                abre.execute();
                e.nId_Pallet = anterior;
                e.nId_PalletAnterior = 0;
                b_reabrirpallet->setText(zelor::tr("<F6> Reabrir %1", {FormatFloat("0", anterior)}).c_str());
            } else {
                mostraPalletAnterior(anterior);
            }
        }
    } else if (!e.codigo_produto_new.trimmed().isEmpty() || !itemPallet("CODIGO_PRODUTO").isNull()) {
        // 5. No open pallet with room: the server gives the item's open pallet, opened when
        // another station has not opened one meanwhile.
        const QString produto = e.codigo_produto_new.trimmed().isEmpty() ? ui::toQString(itemPallet("CODIGO_PRODUTO"))
                                                                          : e.codigo_produto_new.trimmed();
        e.nId_Pallet = CriaPallet(produto, almoxarifado, numero(itemPallet("ID_ITEM_TABELA_PCP")));
        lblPalletProduzido->setText("0");
        lblPalletSaldo->setText(lblPalletProgramado->text());
        if (const double anterior = buscaPalletAnterior(e.nId_Pallet); anterior > 0) mostraPalletAnterior(anterior);
        else b_reabrirpallet->hide();
    }
    // 6.
    lb_Pallet->setText(formataId(e.nId_Pallet));
}

// The panel's produced quantity and balance, the previous pallet, and a full pallet closed and
// labelled. True when it closed the pallet (habilitarPallet then showed the next one).
bool TF_ImpressaoEtiquetas::Q_BuscaPalletAfterOpen()
{
    auto& e = estado;
    if (Q_BuscaPallet.isEmpty()) return false;
    const double id = numero(Q_BuscaPallet.field("ID_PALLET"));
    const double produzido = numero(Q_BuscaPallet.field("QUANTIDADE_PRODUZIDA"));
    const double saldo = numero(Q_BuscaPallet.field("SALDO"));
    // 1.
    lblPalletProduzido->setText(formataQuantidadePallet(produzido));
    lblPalletSaldo->setText(formataQuantidadePallet(saldo));
    // 2.
    const double anterior = buscaPalletAnterior(id);
    if (anterior <= 0 || gramas(produzido) != 0) {
        e.nId_PalletAnterior = 0;
        b_reabrirpallet->hide();
    } else {
        mostraPalletAnterior(anterior);
    }
    // 3. A pallet is full once it holds a box and its balance is used up; an empty pallet is
    // never closed by its balance (a pallet programmed for nothing would close as it opens).
    if (gramas(saldo) <= 0 && gramas(produzido) > 0) {
        encerraPallet(id);
        return true;
    }
    return false;
}

double TF_ImpressaoEtiquetas::CriaPallet(const QString& codigoProduto, double codigoAlmoxarifado, double idItemTabelaPcp)
{
    // 1.
    const db::Variant sequencial =
        U_ZELOR::BuscaValor("ZELOR_VEN.PRODUTO", "SEQUENCIAL_PRODUTO", "CODIGO_PRODUTO", db::Variant(ui::toStd(codigoProduto)));
    // 2. The server opens the pallet under the item's lock, or gives the one another station
    // opened meanwhile.
    db::Query cria;
    cria.setSql(kSqlCriaPallet);
    cria.setFloat("sequencial_produto", numero(sequencial));
    cria.bind("codigo_almoxarifado", codigoAlmoxarifado > 0 ? db::Variant(codigoAlmoxarifado) : db::Variant());
    cria.setFloat("id_item_tabela_pcp", idItemTabelaPcp);
    cria.setText("nome_terminal", ui::toStd(estado.nomeTerminal));
    cria.bind("desmontar_automatico", Q_Parametros.isOpen() && !Q_Parametros.isEmpty() ? Q_Parametros.field("DESMONTAR_PALLET_LER_ETQ_EXP")
                                                                                       : db::Variant());
    cria.open();
    // 3.
    return numero(cria.field("ID_PALLET"));
}

bool TF_ImpressaoEtiquetas::fechaPallet(double idPallet)
{
    db::Variant endereco, camara;
    if (itemPallet("ENDERECAR_AUTOMATICAMENTE").toInteger() == 1) {
        endereco = itemPallet("ID_ENDERECO_ALMOXARIFADO");
        camara = U_ZELOR::BuscaValor("ZELOR_MAT.ENDERECO_ALMOXARIFADO", "ID_CAMARA", "ID_ENDERECO_ALMOXARIFADO", endereco);
    }
    db::Query conclui;
    conclui.setSql(kSqlConcluiPallet);
    conclui.setFloat("id_pallet", idPallet);
    conclui.bind("id_endereco", endereco);
    conclui.bind("id_camara", camara);
    conclui.open();
    return conclui.field("CONCLUIDO").toInteger() == 1;
}

void TF_ImpressaoEtiquetas::ConcluirPallet(double idPallet)
{
    fechaPallet(idPallet);
}

// Closes the pallet and prints its label, once: when another station (or an earlier step of this
// one) closed it already, its label was printed there. The label's layout is checked before the
// pallet closes, so that no pallet is closed without its label. The next pallet is shown in any
// case. True when this call closed the pallet.
bool TF_ImpressaoEtiquetas::encerraPallet(double idPallet)
{
    const double layout = layoutEtiquetaPallet();
    const bool fechou = fechaPallet(idPallet);
    if (fechou) imprimeEtiquetaPallet(idPallet, layout);
    habilitarPallet(true);
    return fechou;
}

void TF_ImpressaoEtiquetas::ImprimeEtiquetaPallet(double idPallet)
{
    imprimeEtiquetaPallet(idPallet, layoutEtiquetaPallet());
}

// The pallet label's layout (the item's, else the company's homogeneous one); an inactive one
// is refused with its message.
double TF_ImpressaoEtiquetas::layoutEtiquetaPallet()
{
    // 1-2.
    if (!Q_LayoutPallet.isOpen()) {
        Q_LayoutPallet.setInteger("codigo_empresa", empresaLinha());
        Q_LayoutPallet.open();
    }
    const db::Variant doItem = itemPallet("ID_LAYOUT_ETIQUETA_PALLET");
    const double layout = !doItem.isNull() ? numero(doItem)
                          : Q_LayoutPallet.isEmpty() ? 0
                                                     : numero(Q_LayoutPallet.field("LAYOUT_PALLET_HOMOGENEO"));
    // 3.
    db::Query arquivo;
    arquivo.setSql(kSqlLayoutAtivo);
    arquivo.setFloat("id_layout", layout);
    arquivo.open();
    if (!arquivo.isEmpty() && arquivo.field("ATIVO").toInteger() == 0) {
        operatorPrompts().messageBox(OperatorPrompts::BoxKind::Error,
                                     zelor::tr("O Layout (%1) encontra-se inativo! Por favor, verifique! ", {FormatFloat("0", layout)}),
                                     OperatorPrompts::BoxButtons::Ok);
        throw EAbort();
    }
    return layout;
}

void TF_ImpressaoEtiquetas::imprimeEtiquetaPallet(double idPallet, double layout)
{
    // 4.
    labels::TEtiqueta job;
    job.imprimeTesteira = true;
    job.geraLoteEntrada = false;
    job.validaTesteira = false;
    job.qtdEtiquetas = 1;
    job.portaImpressora = ui::toStd(F_ImpressaoEtiquetasLogin.ComboBox1->currentText().trimmed());
    job.idLinhaProducao = numero(linha("ID_LINHA_PRODUCAO"));
    job.idLayoutImpressao = layout;
    job.idPallet = db::Variant(idPallet);
    job.codigoEmpresa = db::Variant(empresaLinha());
    job.numeroCaixa = "ISENTO";
    job.nomeTerminal = ui::toStd(estado.nomeTerminal);
    labels::TGeraEtiquetaTesteira::CriarEtq(std::move(job));
}

// A panel showing a pallet that is no longer the item's open one (another station closed it, or
// reopened another) is refreshed, and the operator told.
void TF_ImpressaoEtiquetas::palletMudouEmOutraEstacao(double idPallet)
{
    operatorPrompts().standardMessage(
        zelor::tr("O Pallet %1 já foi encerrado ou trocado em outra estação. O painel do pallet foi atualizado.",
                  {FormatFloat("0", idPallet)}),
        15, false);
    habilitarPallet(true);
}

void TF_ImpressaoEtiquetas::b_palletClick()
{
    abreBuscaPallet();
    const double mostrado = estado.nId_Pallet;
    if (Q_BuscaPallet.isEmpty() || numero(Q_BuscaPallet.field("ID_PALLET")) != mostrado) {
        palletMudouEmOutraEstacao(mostrado);
        throw EAbort();
    }
    // 1.
    if (gramas(numero(Q_BuscaPallet.field("QUANTIDADE_PRODUZIDA"))) <= 0) {
        operatorPrompts().standardMessage(zelor::tr("Atenção! Não é possível encerrar um pallet que ainda não começou a ser produzido!"),
                                          15, false);
        throw EAbort();
    }
    // 2.
    if (!operatorPrompts().askYesNo(zelor::tr("Deseja encerrar o Pallet: %1 e emitir a etiqueta do mesmo?",
                                              {ui::toStd(lb_Pallet->text())})))
        return;
    if (!encerraPallet(mostrado)) palletMudouEmOutraEstacao(mostrado);
}

void TF_ImpressaoEtiquetas::b_reabrirpalletClick()
{
    auto& e = estado;
    // 1.
    if (!operatorPrompts().askYesNo(zelor::tr("Deseja reabrir o Pallet: %1 ?", {FormatFloat("0", e.nId_PalletAnterior)}))) return;
    // 2. The current pallet is discarded only while it holds no box, decided by the server at the
    // moment of the change.
    db::Query reabre;
    reabre.setSql(kSqlReabrePallet);
    reabre.setFloat("id_pallet", e.nId_Pallet);
    reabre.setFloat("id_pallet_anterior", e.nId_PalletAnterior);
    reabre.open();
    const bool reaberto = reabre.field("REABERTO").toInteger() == 1;
    if (!reaberto) {
        // Refused by the server as things are now: the current pallet got a box, or the previous
        // one was reopened, filled or closed again at another station.
        db::Query atual;
        atual.setSql(kSqlProduzidoPallet);
        atual.setFloat("id_pallet", e.nId_Pallet);
        atual.open();
        const bool temCaixas = gramas(numero(atual.field("QUANTIDADE_PRODUZIDA"))) > 0;
        operatorPrompts().standardMessage(
            temCaixas ? zelor::tr("O Pallet %1 já recebeu caixas e não pode ser descartado!", {FormatFloat("0", e.nId_Pallet)})
                      : zelor::tr("O Pallet %1 não pode mais ser reaberto: foi reaberto, completado ou encerrado em outra estação. O painel do pallet foi atualizado.",
                                  {FormatFloat("0", e.nId_PalletAnterior)}),
            15, false);
        habilitarPallet(true);
        return;
    }
    lb_Pallet->setText(formataId(e.nId_PalletAnterior));
    e.nId_Pallet = e.nId_PalletAnterior;
    abreBuscaPallet();
    Q_BuscaPalletAfterOpen();
}

// After each label of a run: the panel refreshed; the pallet closed and labelled once full.
bool TF_ImpressaoEtiquetas::atualizaPallet()
{
    if (PnlPallet->isHidden() || itemPallet("IMPRIME_ETIQUETA_PALLET").toInteger() != 1) return true;
    abreBuscaPallet();
    if (Q_BuscaPallet.isEmpty()) {
        habilitarPallet(true);
        return true;
    }
    Q_BuscaPalletAfterOpen();
    return true;
}

// Before a box: a pallet whose balance was used up is closed and labelled first, and the box
// goes on the next one.
void TF_ImpressaoEtiquetas::ConcluiPalletCompleto()
{
    if (itemPallet("IMPRIME_ETIQUETA_PALLET").toInteger() != 1 || PnlPallet->isHidden()) return;
    abreBuscaPallet();
    if (Q_BuscaPallet.isEmpty()) {
        habilitarPallet(true);
        return;
    }
    if (!Q_BuscaPalletAfterOpen()) estado.nId_Pallet = numero(Q_BuscaPallet.field("ID_PALLET"));
}

// The toolbar's pallet label: the label of the item's last closed pallet printed again (the one
// whose label was missed, or is needed once more).
void TF_ImpressaoEtiquetas::btnEtqPalletClick()
{
    if (itemPallet("IMPRIME_ETIQUETA_PALLET").toInteger() != 1) return;
    db::Query ultimo;
    ultimo.setSql(kSqlUltimoPalletEncerrado);
    ultimo.bind("id_item_tabela_pcp", itemPallet("ID_ITEM_TABELA_PCP"));
    ultimo.setInteger("pallet_distinto", itemPallet("PALLET_DISTINTO").toInteger().value_or(0));
    ultimo.setText("nome_terminal", ui::toStd(estado.nomeTerminal));
    ultimo.open();
    const double id = ultimo.isEmpty() ? 0 : numero(ultimo.field("ID_PALLET"));
    if (id <= 0) {
        operatorPrompts().standardMessage(zelor::tr("Não existe pallet encerrado deste item para imprimir a etiqueta!"), 15, false);
        throw EAbort();
    }
    ImprimeEtiquetaPallet(id);
}

}  // namespace zelor::production
