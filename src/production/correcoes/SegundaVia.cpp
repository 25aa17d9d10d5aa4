// The second copy of a chosen box label and the reprint of this workstation's last label: both
// print a box that exists, after the operator's password and right, without recording a box.
#include "production/correcoes/Correcoes.h"

#include "core/EAbort.h"
#include "core/Traducao.h"
#include "db/ConsultasNomeadas.h"
#include "login/TF_VerificaSenha.h"
#include "ui/VariantText.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QToolButton>

namespace zelor::production {

namespace {

// The workstation's boxes of one origin, of the current order (0: of any order), newest first.
const char* const kSqlUltimaEtiqueta = R"(SELECT /*PRG# 4902*/ L.ID_LOTE_ENTRADA, COALESCE(L.NUMERO_CAIXA, '0') ULTIMA_ETIQUETA,
       L.ID_ITEM_TABELA_PCP, L.ID_TABELA_PCP, L.DATA_ETIQUETA
  FROM ZELOR_PCP.LOTE_ENTRADA L
  JOIN ZELOR_PCP.LINHA_PRODUCAO LP ON LP.ID_LINHA_PRODUCAO = L.ID_LINHA_PRODUCAO
                                  AND LP.CODIGO_EMPRESA = CAST(:CODIGO_EMPRESA AS numeric)
  JOIN ZELOR_PCP.TABELA_PCP T ON T.ID_TABELA_PCP = L.ID_TABELA_PCP AND T.ORIGEM = CAST(:ORIGEM AS text)
 WHERE L.PRODUCAO = 1
   AND (CAST(:ID_TABELA_PCP AS numeric) = 0 OR L.ID_TABELA_PCP = CAST(:ID_TABELA_PCP AS numeric))
   AND L.NOME_TERMINAL = CAST(:NOME_TERMINAL AS text)
 ORDER BY L.DATA_ETIQUETA DESC, L.ID_LOTE_ENTRADA DESC)";

// Counts the second copies already recorded for one box id. B_SegundaViaClick compares this count
// with the QUANTIDADE_SEGUNDA_VIA parameter before it prints.
const char* const kSqlQuantidadeSegundaVia =
    "SELECT /*PRG# 4902*/ COUNT(ID_LOTE_ENTRADA) QTD_SEGUNDA_VIA FROM ZELOR_PCP.SEGUNDA_VIA"
    " WHERE ID_LOTE_ENTRADA = CAST(:id_lote_entrada AS numeric)";

// Wraps operatorPrompts().labelMessage. Each optional that is left as std::nullopt stays unset in
// the message. Callers that pass std::string() set that part to an empty text instead.
void mensagemOk(const std::optional<std::string>& painel, const std::optional<std::string>& topo,
                std::optional<int> tamanho = std::nullopt)
{
    OperatorPrompts::LabelMessage m;
    m.panelText = painel;
    m.topLabel = topo;
    m.panelFontSize = tamanho;
    operatorPrompts().labelMessage(m);
}

// Named so that the checks over every statement of the station find them.
const db::ConsultasNomeadas kConsultas("correcoes/SegundaVia", {
    {"kSqlUltimaEtiqueta", kSqlUltimaEtiqueta},
    {"kSqlQuantidadeSegundaVia", kSqlQuantidadeSegundaVia}});

}  // namespace

void TF_ImpressaoEtiquetas::B_SegundaViaClick()
{
    auto& e = estado;
    // The mode flags are set before the enabled check, so only segunda_via is true while the copy
    // runs, even if the button turns out to be disabled.
    e.segunda_via = true;
    e.producao = e.reclassifica = e.ultima_etiqueta = e.Estorno = false;
    PausaPacotesBalanca quadro(*this);
    // The password step runs only while the button is enabled. Otherwise the method only switches
    // the flags and resumes weighing.
    if (B_SegundaVia->isEnabled()) {
        pausaPesagem();
        fechaLeitorTela();
        login::TF_VerificaSenha senha(this);
        senha.exec();
        if (senha.Conectou) {
            // The right is checked for the user typed into the password dialog, not for the
            // operator logged into the screen.
            if (!PermiteImpressao2Via(senha.Usuario->text())) {
                mensagemOk(std::string(), zelor::tr("Usuário sem permissão para emitir segunda via de etiqueta! Verifique as permissões no cadastro de funcionário!"));
            } else {
                // The buttons stay disabled until Restaura's destructor calls
                // restauraAposCorrecao. That destructor also runs when EAbort below unwinds the
                // block.
                Habilita_Desabilita_Botoes(false);
                std::unique_ptr<TF_ImpressaoEtiquetasDetalhe> dialogo;
                // The screen is restored after the copy, also when a warning abandons it.
                struct Restaura {
                    TF_ImpressaoEtiquetas& tela;
                    std::unique_ptr<TF_ImpressaoEtiquetasDetalhe>& dialogo;
                    ~Restaura()
                    {
                        // The dialog is released before the screen is restored. Restaura holds a
                        // reference to dialogo, which is declared first and so outlives it.
                        dialogo.reset();
                        tela.restauraAposCorrecao();
                    }
                } restaura{*this, dialogo};
                // The origin "NORMAL" makes the dialog show the second-copy reason panel. Its OK
                // then demands a code that exists in MOTIVO_SEGUNDA_VIA.
                dialogo = criaDialogoEtiqueta(*this, QString::fromStdString(zelor::tr("Segunda Via")), "NORMAL");
                // An accepted dialog is not enough: a box must also have been found. A dialog
                // accepted without one prints nothing.
                const bool ok = dialogo->exec() == QDialog::Accepted && dialogo->caixaEncontrada();
                if (ok && !dialogo->caixaEncontrada()->numero.isEmpty()) {
                    // Number and id of the box the dialog showed, from the same row.
                    const auto caixa = *dialogo->caixaEncontrada();
                    e.numero_caixa = caixa.numero;
                    // The checks below read Q_Produto as abreCaixa leaves it for this number.
                    abreCaixa(e.numero_caixa);
                    const std::string numero = ui::toStd(e.numero_caixa);
                    if (Q_Produto.isEmpty()) {
                        mensagemOk(zelor::tr("Número de Etiqueta inexistente!"), std::string());
                    } else if (Q_Produto.field("ATIVO").toInteger().value_or(0) == 0) {
                        operatorPrompts().messageBox(
                            OperatorPrompts::BoxKind::Warning,
                            zelor::tr("Operação não permitida! Tipo Etiqueta não informado no cadastro de Materiais, na Aba Geral!"),
                            OperatorPrompts::BoxButtons::Ok);
                        throw EAbort();
                    } else if (!recusaEstornada(e.numero_caixa)) {
                        db::Query conta;
                        conta.setSql(kSqlQuantidadeSegundaVia);
                        conta.bind("id_lote_entrada", Q_Produto.field("ID_LOTE_ENTRADA"));
                        conta.open();
                        // A null count is read as 0 copies.
                        const auto feitas = conta.field("QTD_SEGUNDA_VIA").toInteger().value_or(0);
                        const db::Variant limite = Q_Parametros.field("QUANTIDADE_SEGUNDA_VIA");
                        bool imprime = true;
                        // The test is written as a negation, so a null or non-numeric limit (read
                        // as 0) also blocks. For example, limit 2 with 1 copy done gives 2 > 1 and
                        // prints silently; with 2 copies done, 2 > 2 is false and the warning
                        // shows.
                        if (!(limite.toDouble().value_or(0) > static_cast<double>(feitas))) {
                            mensagemOk(zelor::tr("A quantidade permitida de 2° Via para etiqueta \"%1\" foi atingida. Limite: %2",
                                                 {numero, ui::toStd(ui::toQString(limite))}),
                                       std::string(), 15);
                            // A box that never had a copy gets its first one after the warning.
                            imprime = Q_Produto.field("SEGUNDA_VIA").toInteger().value_or(0) == 0;
                        }
                        if (imprime)
                            reimprimeCaixa(db::Variant(ui::toStd(dialogo->Edit3->text().trimmed())));
                    }
                }
            }
        }
    }
    // Weighing resumes and production mode is set again on every path that reaches here, including
    // a refused password or right.
    retomaPesagem();
    e.producao = true;
}

void TF_ImpressaoEtiquetas::B_UltimaEtiquetaClick()
{
    // Unlike the second copy, a disabled button leaves the method before any flag changes.
    if (!B_UltimaEtiqueta->isEnabled()) return;
    auto& e = estado;
    PausaPacotesBalanca quadro(*this);
    login::TF_VerificaSenha senha(this);
    // The password dialog starts with the user name from the login screen's Edit1.
    senha.Usuario->setText(F_ImpressaoEtiquetasLogin.Edit1->text());
    senha.exec();
    if (!senha.Conectou) return;
    // A missing right throws before weighing is paused, so no pausa/retoma pair is left open.
    if (!PermiteReimpressaoEtiquetas(senha.Usuario->text())) {
        operatorPrompts().standardMessage(
            zelor::tr("Usuário sem permissão para Reimprimir Etiquetas! Verificar permissões no cadastro de Funcionários, aba \"Produção\"!"),
            24, true);
        throw EAbort();
    }
    pausaPesagem();
    fechaLeitorTela();
    if (B_UltimaEtiqueta->isEnabled()) {
        e.ultima_etiqueta = true;
        e.producao = e.segunda_via = e.reclassifica = e.Estorno = false;
        Habilita_Desabilita_Botoes(false);
    }
    // The query is closed first so that each click runs it again with the current parameters.
    Q_UltimaEtiqueta.close();
    Q_UltimaEtiqueta.setSql(kSqlUltimaEtiqueta);
    Q_UltimaEtiqueta.setInteger("CODIGO_EMPRESA", empresaLinha());
    Q_UltimaEtiqueta.setText("ORIGEM", ui::toStd(e.Origem));
    // ordemSelecionada() fills ID_TABELA_PCP. The SQL treats 0 as "any order", so with no selected
    // order the newest box of this terminal and origin is taken.
    Q_UltimaEtiqueta.setFloat("ID_TABELA_PCP", ordemSelecionada());
    Q_UltimaEtiqueta.setText("NOME_TERMINAL", ui::toStd(e.nomeTerminal));
    Q_UltimaEtiqueta.open();
    if (Q_UltimaEtiqueta.isEmpty()) {
        mensagemOk(zelor::tr("Etiqueta Inexistente!"), std::string());
        // The buttons were disabled above; re-enabling B_Producao lets the operator return to
        // production.
        B_Producao->setEnabled(true);
    } else {
        // The first row is the newest by DATA_ETIQUETA, then by id. Its number falls back to '0'
        // when NUMERO_CAIXA is null.
        e.numero_caixa = ui::toQString(Q_UltimaEtiqueta.field("ULTIMA_ETIQUETA")).trimmed();
        abreCaixa(e.numero_caixa);
        if (Q_Produto.isEmpty()) {
            operatorPrompts().standardMessage(zelor::tr("Etiqueta \"%1\" não localizada !", {ui::toStd(e.numero_caixa)}), 24, true);
        } else if (Q_Produto.field("ATIVO").toInteger().value_or(0) == 0) {
            operatorPrompts().messageBox(
                OperatorPrompts::BoxKind::Warning,
                zelor::tr("Layout (%1) encontra-se Inativo! Alterar o layout do Produto Origem para prosseguir com a copia!",
                          {ui::toStd(ui::toQString(Q_Produto.field("ID_LAYOUT_EXP")))}),
                OperatorPrompts::BoxButtons::Ok);
            throw EAbort();
        } else if (!recusaEstornada(e.numero_caixa)) {
            // The reprint passes an empty Variant as its reason, unlike the second copy, which
            // passes the typed code. The screen is restored only on this path.
            reimprimeCaixa(db::Variant());
            restauraAposCorrecao();
        }
    }
    retomaPesagem();
}

}  // namespace zelor::production
