// The workstation's boxes that a station which stopped (killed, its computer off) left recorded
// with their label pending: shown in a dialog when the screen opens, where the operator prints
// each one's label again (as a second copy of the box) or cancels the box with a reason.
#include "production/tela/TF_ImpressaoEtiquetas.h"
#include "production/correcoes/TF_CaixasPendentes.h"

#include "core/OperatorPrompts.h"
#include "core/Texto.h"
#include "core/Traducao.h"
#include "db/ConnectionRegistry.h"
#include "db/ConsultasNomeadas.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "db/U_ZELOR.h"
#include "labels/EtiquetaPendente.h"
#include "ui/Guarded.h"
#include "ui/VariantText.h"

#include <QTimer>

namespace zelor::production {

namespace {

const char* const kSemPermissao = "42501";  // insufficient_privilege: the server refused the box

// The reasons a box may be cancelled with: the plant's reversal reasons.
const char* const kSqlMotivos =
    "SELECT /*PRG# 4902*/ ID_MOTIVO_ESTORNO, DESCRICAO FROM ZELOR_PCP.MOTIVO_ESTORNO_PRODUCAO ORDER BY ID_MOTIVO_ESTORNO";
// The box left pending by an ended session of this user is deleted as its run would have
// cancelled it, its trace keeping the reason; the server checks that it is such a box.
const char* const kSqlCancelaPendente =
    "SELECT /*PRG# 4902*/ zelor_pcp.pkg_lote_entrada_exclui_caixa_cancelada(CAST(:id_lote_entrada AS numeric), CAST(:motivo AS text))";

std::vector<TF_CaixasPendentes::Motivo> motivosCancelamento()
{
    db::Query q;
    q.setSql(kSqlMotivos);
    q.open();
    std::vector<TF_CaixasPendentes::Motivo> motivos;
    for (; !q.eof(); q.next())
        motivos.push_back({q.field("ID_MOTIVO_ESTORNO"), ui::toQString(q.field("DESCRICAO"))});
    return motivos;
}

// Named so that the checks over every statement of the station find them.
const db::ConsultasNomeadas kConsultas("correcoes/CaixasPendentes", {
    {"kSqlMotivos", kSqlMotivos},
    {"kSqlCancelaPendente", kSqlCancelaPendente}});

}  // namespace

void TF_ImpressaoEtiquetas::avisaCaixasPendentes()
{
    auto caixas = labels::CaixasPendentes(ui::toStd(estado.nomeTerminal), db::kDataBase);
    if (caixas.empty()) return;
    // Once the screen is shown: the dialog runs its own loop, never inside the screen's start (the
    // timer goes with the screen).
    QTimer::singleShot(0, this, [this, caixas = std::move(caixas)]() mutable {
        ui::guarded([&] {
            // The label again, as a second copy of the box (its run clears the pending mark once the
            // printer took it), when the operator logged in may print second copies.
            auto reimprime = [this](const labels::CaixaPendente& c) {
                if (!PermiteImpressao2Via(QString::fromStdString(U_ZELOR::UsuarioBanco()))) {
                    mensagemRotulo(zelor::tr("Usuário sem permissão para emitir segunda via de etiqueta! Verifique as permissões no cadastro de funcionário!"),
                                   std::nullopt, true);
                    return false;
                }
                estado.numero_caixa = QString::fromStdString(c.numeroCaixa);
                abreCaixa(estado.numero_caixa);
                if (Q_Produto.isEmpty()) {
                    mensagemRotulo(zelor::tr("Número de Etiqueta inexistente!"), std::nullopt, true);
                    return true;  // no longer recorded: nothing of it is left to print
                }
                if (Q_Produto.field("ATIVO").toInteger().value_or(0) == 0) {
                    operatorPrompts().messageBox(
                        OperatorPrompts::BoxKind::Warning,
                        zelor::tr("Layout (%1) encontra-se Inativo! Alterar o layout do Produto Origem para prosseguir com a copia!",
                                  {ui::toStd(ui::toQString(Q_Produto.field("ID_LAYOUT_EXP")))}),
                        OperatorPrompts::BoxButtons::Ok);
                    return false;
                }
                if (recusaEstornada(estado.numero_caixa)) return true;
                reimprimeCaixa(db::Variant());
                return true;
            };
            // The operator's own box leaves production as its run would have cancelled it; a box of
            // another operator goes through the reversal, which checks the operator's right.
            auto cancela = [this](const labels::CaixaPendente& c, const TF_CaixasPendentes::Motivo& motivo) {
                if (texto::maiusculas(c.usuario) != texto::maiusculas(U_ZELOR::UsuarioBanco()))
                    return estornaCaixa(db::Variant(c.idLoteEntrada), motivo.id, false, c.numeroCaixa);
                db::Query q;
                q.setSql(kSqlCancelaPendente);
                q.setFloat("id_lote_entrada", c.idLoteEntrada);
                q.setText("motivo", "08-" + zelor::tr("Etiqueta pendente cancelada na abertura da estação: %1",
                                                      {ui::toStd(motivo.descricao)}));
                try {
                    q.open();
                } catch (const db::DbError& erro) {
                    if (erro.sqlState() != kSemPermissao) throw;
                    operatorPrompts().messageBox(OperatorPrompts::BoxKind::Warning, erro.what(), OperatorPrompts::BoxButtons::Ok);
                    return false;
                }
                return true;
            };
            TF_CaixasPendentes dialogo(this, std::move(caixas), motivosCancelamento(), reimprime, cancela);
            dialogo.exec();
        });
    });
}

}  // namespace zelor::production
