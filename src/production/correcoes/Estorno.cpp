// Label reversal: a chosen box (F11) or the workstation's last box (Alt+F11) leaves stock. The
// box is checked on the screen (area, reversed, shipped, finished pallet) and then released and
// reversed on the server by one routine, which checks the operator's reversal right once more.
#include "production/correcoes/Correcoes.h"

#include "core/EAbort.h"
#include "core/Traducao.h"
#include "db/ConnectionRegistry.h"
#include "db/ConsultasNomeadas.h"
#include "db/DbError.h"
#include "db/U_ZELOR.h"
#include "ui/Guarded.h"
#include "ui/VariantText.h"

#include <QCheckBox>
#include <exception>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>

namespace zelor::production {

namespace {

const char* const kSemPermissao = "42501";  // insufficient_privilege: the server's reversal right

// The whole reversal on the server: shelf slot, process records, automated production (only
// with a message), internal labels and the box itself, after the server checked the right.
const char* const kSqlEstornaCaixa =
    "SELECT /*PRG# 4902*/ zelor_pcp.pkg_lote_entrada_estorna_caixa(CAST(:id_lote_entrada AS numeric),"
    " CAST(:id_motivo_estorno AS numeric), CAST(:mensagem AS text))";
// The box's pallet with the number of its boxes.
const char* const kSqlPalletCaixa = R"(select /*PRG# 4902*/ p.situacao, p.id_pallet,
       (select count(*) from zelor_pcp.lote_entrada x where x.id_pallet = p.id_pallet and x.estorno = 0) qtde
  from zelor_pcp.pallet p
  join zelor_pcp.lote_entrada le on le.id_pallet = p.id_pallet
 where le.numero_caixa = CAST(:numero_caixa AS text))";

std::string textoFormaLeituraVazia()
{
    return zelor::tr("ATENÇÃO: É necessário configurar a permissão de Estorno Produção para o usuário: em Parâmetros Módulo Produção -> Aba Permissões -> Aba Estorno Produção.");
}

void avisoAtencao(const std::string& texto)
{
    operatorPrompts().messageBox(OperatorPrompts::BoxKind::Warning, texto, OperatorPrompts::BoxButtons::Ok, zelor::tr("Atenção"));
}

void mensagemVermelha(const std::string& texto, std::optional<int> tamanho)
{
    OperatorPrompts::LabelMessage m;
    m.panelText = texto;
    m.topLabel = std::string();
    m.panelFontColor = 0xFF0000;
    m.panelFontSize = tamanho;
    operatorPrompts().labelMessage(m);
}

// The operator's way of reading labels for reversals, trimmed; empty without a permission row.
QString formaLeitura(const db::Query& direitos)
{
    if (!direitos.isOpen() || direitos.eof()) return {};
    return ui::toQString(direitos.field("forma_leitura")).trimmed();
}

// Whatever way a reversal ends after its dialog exists, the screen closes it the same way.
struct FechoEstorno {
    TF_ImpressaoEtiquetas& tela;
    std::unique_ptr<TF_ImpressaoEtiquetasDetalhe>& dialogo;
    bool atualizaData = true;
    ~FechoEstorno()
    {
        dialogo.reset();
        ui::guarded([this] { tela.fechaEstorno(atualizaData); });
    }
};

// Named so that the checks over every statement of the station find them.
const db::ConsultasNomeadas kConsultas("correcoes/Estorno", {
    {"kSqlEstornaCaixa", kSqlEstornaCaixa},
    {"kSqlPalletCaixa", kSqlPalletCaixa}});

}  // namespace

bool TF_ImpressaoEtiquetas::estornaCaixa(const db::Variant& idLoteEntrada, const db::Variant& idMotivo, bool producaoAutomatica,
                                         const std::string& numero)
{
    // One statement: a step the server refuses leaves the box exactly as it was.
    db::Variant mensagem;
    if (producaoAutomatica && (linha("UTILIZA_ESTEIRA_AUTOMATIZADA").toInteger() == 1 || estado.vUtilizaPrePesagem)) {
        const db::Variant descricao =
            U_ZELOR::BuscaValor("ZELOR_PCP.MOTIVO_ESTORNO_PRODUCAO", "DESCRICAO", "ID_MOTIVO_ESTORNO", idMotivo);
        mensagem = db::Variant("REGISTRO ESTORNADO - < " + descricao.toString() + " > ");
    }
    db::Query estorna;
    estorna.setSql(kSqlEstornaCaixa);
    estorna.bind("id_lote_entrada", idLoteEntrada);
    estorna.bind("id_motivo_estorno", idMotivo);
    estorna.bind("mensagem", mensagem);
    try {
        estorna.open();
    } catch (const db::DbError& erro) {
        if (erro.sqlState() != kSemPermissao) throw;
        mensagemVermelha(zelor::tr("O estorno da etiqueta %1 foi recusado: o usuário %2 não tem permissão para estorná-la.",
                                   {numero, U_ZELOR::UsuarioBanco()}),
                         20);
        return false;
    }
    return true;
}

// An operator who may reverse only his own last label ("U") is told, in his language, why a
// colleague's box (the last one of this station at a change of operator) is not his to reverse.
bool TF_ImpressaoEtiquetas::recusaCaixaDeOutroOperador(const db::Variant& idLoteEntrada, const std::string& numero)
{
    const auto& direitos = F_ImpressaoEtiquetasLogin.Q_DireitosUsuarioEstorno;
    if (!direitos.isOpen() || direitos.eof() || ui::toQString(direitos.field("TIPO_PERMISSAO_ESTORNO")).trimmed().toUpper() != "U")
        return false;
    const std::string criador =
        U_ZELOR::BuscaValor("ZELOR_PCP.LOTE_ENTRADA", "USUARIO_CRIACAO", "ID_LOTE_ENTRADA", idLoteEntrada).toString();
    const std::string usuario = U_ZELOR::UsuarioBanco();
    if (QString::fromStdString(criador).trimmed().toUpper() == QString::fromStdString(usuario).trimmed().toUpper()) return false;
    mensagemVermelha(zelor::tr("A Etiqueta %1 foi gerada pelo usuário %2. Sua permissão de estorno só permite estornar a última etiqueta que você mesmo gerou.",
                               {numero, criador}),
                     20);
    return true;
}

void TF_ImpressaoEtiquetas::fechaEstorno(bool atualizaData)
{
    estado.Estorno = false;
    estado.producao = true;
    restauraAposCorrecao();
    if (atualizaData) AtualizaControleDataImpressao();
}

// Readings paused, the screen's scanner closed and the screen in reversal mode while the
// reversal dialog is open.
void TF_ImpressaoEtiquetas::entraModoEstorno()
{
    auto& e = estado;
    pausaPesagem();
    fechaLeitorTela();
    e.producao = e.segunda_via = e.ultima_etiqueta = e.reclassifica = false;
    e.Estorno = true;
    Habilita_Desabilita_Botoes(false);
}

void TF_ImpressaoEtiquetas::atualizaAposEstorno(const db::Variant& idLoteEntrada)
{
    // The summary marks the box's row; the products column counts every box of its items,
    // reversed ones too, so a reversal leaves its figures as they are.
    mostraEstornoNoResumo(idLoteEntrada);
    atualizaPallet();
}

void TF_ImpressaoEtiquetas::B_EstornoClick()
{
    if (!B_Estorno->isEnabled()) {
        AtualizaControleDataImpressao();
        return;
    }
    auto& e = estado;
    const QString forma = formaLeitura(F_ImpressaoEtiquetasLogin.Q_DireitosUsuarioEstorno);
    if (forma.isEmpty()) {
        avisoAtencao(textoFormaLeituraVazia());
        throw EAbort();
    }
    entraModoEstorno();

    std::unique_ptr<TF_ImpressaoEtiquetasDetalhe> dialogo;
    FechoEstorno fecho{*this, dialogo};
    dialogo = criaDialogoEtiqueta(*this, QString::fromStdString(zelor::tr("Estorno de Etiqueta")), "ESTORNO_PRODUCAO");
    dialogo->AdrockRadioButton2->setEnabled(forma != "L");
    dialogo->AdrockRadioButton2->setChecked(forma != "L");
    dialogo->AdrockRadioButton1->setEnabled(forma != "M");
    dialogo->AdrockRadioButton1->setChecked(forma != "M");
    if (forma != "M") dialogo->AdrockRadioButton2->setChecked(false);
    if (dialogo->exec() != QDialog::Accepted || !dialogo->caixaEncontrada()) return;

    // Number and id of the box the dialog showed and checked, from the same row.
    const auto caixa = *dialogo->caixaEncontrada();
    e.numero_caixa = caixa.numero;
    const std::string numero = ui::toStd(caixa.numero);
    abreCaixa(caixa.numero);
    if (Q_Produto.isEmpty()) {
        mensagemVermelha(zelor::tr("Número de Etiqueta inexistente! [%1]", {numero}), std::nullopt);
        return;
    }
    if (Q_Produto.field("ATIVO").toInteger().value_or(0) == 0) {
        operatorPrompts().messageBox(
            OperatorPrompts::BoxKind::Warning,
            zelor::tr("Layout (%1) encontra-se Inativo! Alterar o layout do Produto Origem para prosseguir com a cópia! [%2]",
                      {ui::toStd(ui::toQString(Q_Produto.field("ID_LAYOUT_EXP"))), numero}),
            OperatorPrompts::BoxButtons::Ok);
        throw EAbort();
    }
    e.vUtilizaPrePesagem = Q_Produto.field("UTILIZA_PRE_PESAGEM").toInteger() == 1;
    if (!verificaArea(caixa.numero) || recusaEstornada(caixa.numero)) return;
    if (Q_Produto.field("EXPEDIDO").toInteger().value_or(0) != 0) {
        mensagemVermelha(zelor::tr("A Etiqueta %1 já foi Expedida!", {numero}), 20);
        return;
    }

    double palletReimprimir = 0;
    if (Q_OrdemProducao.isOpen() && !Q_OrdemProducao.eof() && Q_OrdemProducao.field("IMPRIME_ETIQUETA_PALLET").toInteger() == 1) {
        db::Query pallet;
        pallet.setSql(kSqlPalletCaixa);
        pallet.setText("numero_caixa", numero);
        pallet.open();
        const bool aberto = !pallet.isEmpty() && pallet.field("SITUACAO").toString() == "I";
        const auto qtde = pallet.isEmpty() ? 0 : pallet.field("QTDE").toInteger().value_or(0);
        if (!aberto && qtde > 1) {
            const double idPallet = pallet.field("ID_PALLET").toDouble().value_or(0);
            if (!operatorPrompts().askYesNo(zelor::tr("Atenção! Essa etiqueta pertence ao Pallet %1 já finalizado, caso confirme a operação uma nova Etiqueta de Pallet será impressa!",
                                                      {ui::toStd(ui::toQString(pallet.field("ID_PALLET")))}))) {
                fecho.atualizaData = false;
                return;
            }
            palletReimprimir = idPallet;
        }
    }

    if (!estornaCaixa(caixa.id, db::Variant(ui::toStd(dialogo->edtMotivoEstorno->text().trimmed())), true, numero)) return;
    // The reversal is committed: whatever happens to the pallet's new label, the operator is
    // told the box was reversed and the screen shows it; a failing label is reported after that.
    std::exception_ptr falhaEtiquetaPallet;
    if (palletReimprimir > 0) {
        try {
            ImprimeEtiquetaPallet(palletReimprimir);
        } catch (const EAbort&) {
            // the label's own message was shown already
        } catch (const std::exception&) {
            falhaEtiquetaPallet = std::current_exception();
        }
    }
    OperatorPrompts::LabelMessage m;
    const db::Variant workflow = U_ZELOR::BuscaConfiguracao("UTILIZA_WF_PRODUCAO");
    m.panelText = workflow.toDouble() == std::optional<double>(0) ? zelor::tr("Estorno de Etiqueta realizado com sucesso!")
                                                                  : zelor::tr("Estorno encaminhado para aprovação!");
    m.topLabel = std::string();
    m.panelFontColor = 0x0000FF;
    operatorPrompts().labelMessage(m);
    atualizaAposEstorno(caixa.id);
    if (falhaEtiquetaPallet) std::rethrow_exception(falhaEtiquetaPallet);
}

void TF_ImpressaoEtiquetas::b_EstornaUltimaEtiquetaClick()
{
    if (!b_EstornaUltimaEtiqueta->isEnabled()) {
        AtualizaControleDataImpressao();
        return;
    }
    // A box is never reversed while its own label is being sent: while a run of this screen
    // prints, the summary's newest row is the box in flight, which has no record yet.
    const auto& execucao = estado.v_gera_etiqueta;
    const int linhaResumo = gradeResumo->currentRow() >= 0 ? gradeResumo->currentRow() : 0;
    if ((execucao && !execucao->processoTerminado()) ||
        (gradeResumo->rowCount() > 0 && !caixaDoResumo(linhaResumo))) {
        operatorPrompts().standardMessage(
            zelor::tr("A etiqueta da última caixa ainda está sendo impressa. Aguarde o fim da impressão para estornar."), 15, false);
        AtualizaControleDataImpressao();
        return;
    }
    if (!operatorPrompts().askYesNo(zelor::tr("Deseja estornar a última pesagem?"))) {
        AtualizaControleDataImpressao();
        return;
    }
    auto& e = estado;
    if (formaLeitura(F_ImpressaoEtiquetasLogin.Q_DireitosUsuarioEstorno).isEmpty()) {
        avisoAtencao(textoFormaLeituraVazia());
        throw EAbort();
    }
    const db::Variant motivo = Q_Parametros.isOpen() && !Q_Parametros.isEmpty() ? Q_Parametros.field("ID_MOTIVO_ESTORNO") : db::Variant();
    if (motivo.toDouble().value_or(0) == 0) {
        avisoAtencao(zelor::tr("ATENÇÃO: É necessário configurar nos parâmetros da produção o motivo do estorno!"));
        throw EAbort();
    }
    entraModoEstorno();

    std::unique_ptr<TF_ImpressaoEtiquetasDetalhe> dialogo;
    FechoEstorno fecho{*this, dialogo};
    dialogo = criaDialogoEtiqueta(*this, QString::fromStdString(zelor::tr("Estorno de Etiqueta")), "ESTORNO_PRODUCAO");
    dialogo->AdrockRadioButton1->setChecked(false);
    dialogo->AdrockRadioButton2->setChecked(true);
    dialogo->CheckBox1->setChecked(true);
    dialogo->CheckBox1Click();

    // Number and id of the box behind the row the summary shows.
    const auto doResumo = caixaDoResumo(linhaResumo);
    if (!doResumo) {
        avisoAtencao(zelor::tr("ATENÇÃO: Não foi encontrada a última etiqueta para esta Estação de Trabalho ou esta O.P! "));
        fecho.atualizaData = false;
        return;
    }
    dialogo->Edit1->setText(doResumo->numero);
    dialogo->v_OrigemEstorno = "ULTIMA_ETIQUETA";
    dialogo->Edit1Exit();
    if (!dialogo->caixaEncontrada() || !dialogo->SpeedButton2->isEnabled()) return;

    const auto caixa = *dialogo->caixaEncontrada();
    if (ui::toQString(caixa.id) != doResumo->id) return;  // the number now names another record
    e.numero_caixa = caixa.numero;
    const std::string numero = ui::toStd(caixa.numero);
    abreCaixa(caixa.numero);
    if (Q_Produto.isEmpty()) {
        mensagemVermelha(zelor::tr("Número de Etiqueta inexistente!"), std::nullopt);
        return;
    }
    if (Q_Produto.field("POSSUI_PRE_ETIQUETA").toInteger() == 1) {
        operatorPrompts().standardMessage(
            zelor::tr("Operação não permitida! Última etiqueta gerada através da Pré-Etiqueta. Utilize o botão \"Estorno\" !"), 15, false);
        return;
    }
    if (!verificaArea(caixa.numero) || recusaEstornada(caixa.numero)) return;
    if (Q_Produto.field("EXPEDIDO").toInteger().value_or(0) != 0) {
        mensagemVermelha(zelor::tr("A Etiqueta %1 já foi Expedida!", {numero}), 20);
        return;
    }
    if (recusaCaixaDeOutroOperador(caixa.id, numero) || !estornaCaixa(caixa.id, motivo, false, numero)) return;
    if (Q_OrdemProducao.isOpen() && !Q_OrdemProducao.eof() && Q_OrdemProducao.field("IMPRIME_ETIQUETA_PALLET").toInteger() == 1)
        habilitarPallet(true);
    atualizaAposEstorno(caixa.id);
}

}  // namespace zelor::production
