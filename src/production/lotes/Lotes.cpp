// The production lot of the next box: the automatic choice (the order item's lot, or the lot of
// the operation) among the lots the user may use, and the lot's switches.
#include "production/tela/TF_ImpressaoEtiquetas.h"

#include "core/Traducao.h"
#include "db/ConsultasNomeadas.h"
#include "db/U_ZELOR.h"
#include "devices/PortasDispositivos.h"
#include "login/TF_VerificaSenha.h"
#include "production/lotes/TF_ImpressaoEtiquetasAlteraLote.h"
#include "ui/VariantText.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSerialPort>
#include <QToolButton>

namespace zelor::production {

namespace {

// The lot of the order item, when the user may use it. The user is compared as a whole name:
// "_" and "%" in a user name are letters, not patterns.
const char* const kSqlBuscaLoteOP = R"(SELECT /*PRG# 4902*/ T.NUMERO_LOTE "Número do Lote", T.DESCRICAO "Descrição",
       T.OPERACAO "Operação", T.ID_PARAMETRO_LOTE
  FROM ZELOR_PCP.ITEM_TABELA_PCP I
  JOIN ZELOR_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
  JOIN ZELOR_PCP.PARAMETRO_LOTE T ON T.ID_PARAMETRO_LOTE = I.ID_PARAMETRO_LOTE
  JOIN ZELOR_PCP.PARAMETRO_LOTE_USUARIO U ON U.ID_PARAMETRO_LOTE = T.ID_PARAMETRO_LOTE
 WHERE T.CODIGO_EMPRESA = CAST(:codigo_empresa AS numeric)
   AND T.ORIGEM = :origem
   AND I.ID_ITEM_TABELA_PCP = CAST(:id_item_tabela_pcp AS numeric)
   AND I.ID_TABELA_PCP = CAST(:id_tabela_pcp AS numeric)
   AND U.USUARIO = :username)";

// The lots of the operation and origin the user may use.
const char* const kSqlBuscaLote = R"(SELECT /*PRG# 4902*/ T.NUMERO_LOTE "Número do Lote", T.DESCRICAO "Descrição",
       T.OPERACAO "Operação"
  FROM ZELOR_PCP.PARAMETRO_LOTE T
  JOIN ZELOR_PCP.PARAMETRO_LOTE_USUARIO U ON U.ID_PARAMETRO_LOTE = T.ID_PARAMETRO_LOTE
 WHERE T.CODIGO_EMPRESA = CAST(:codigo_empresa AS numeric)
   AND T.ORIGEM = :origem
   AND T.OPERACAO = :operacao
   AND U.USUARIO = :username
 ORDER BY T.NUMERO_LOTE)";

// A lot by its number; a number shared by lots of several origins gives the screen's first.
const char* const kSqlParametroLote = R"(SELECT /*PRG# 4902*/ ID_PARAMETRO_LOTE, DESCRICAO, VALIDA_PESO,
       OPERACAO OPERACAO_LOTE, AMOSTRA, VALIDA_QTDE_PECA, SOBRA_PRODUCAO, RETORNO_MATERIA_PRIMA
  FROM ZELOR_PCP.PARAMETRO_LOTE
 WHERE CODIGO_EMPRESA = CAST(:codigo_empresa AS numeric)
   AND NUMERO_LOTE = CAST(:numero_lote AS numeric)
 ORDER BY CASE WHEN ORIGEM = :origem THEN 0 ELSE 1 END, ID_PARAMETRO_LOTE)";

// The lot-change rights of an employee.
const char* const kSqlDireitoAlterarLote = R"(SELECT /*PRG# 4902*/ PERMITE_ALTERAR_LOTE_IMP_EQTA, PERMITE_REIMPRESSAO_ETIQUETAS,
       SOLICITA_SENHA_ALTERA_LOTE
  FROM ZELOR_RH.FUNCIONARIO
 WHERE USERNAME = :username)";

// Whether the person a release confirmed may change lots.
const char* const kSqlLiberaAlterarLote = R"(SELECT /*PRG# 4902*/ 1 FROM ZELOR_RH.FUNCIONARIO
 WHERE UPPER(USERNAME) = UPPER(:USERNAME)
   AND PERMITE_ALTERAR_LOTE_IMP_EQTA = 1)";

// The lot chosen, when the user may use it.
const char* const kSqlValidaLote = R"(SELECT /*PRG# 4902*/ P.ID_PARAMETRO_LOTE
  FROM ZELOR_PCP.PARAMETRO_LOTE P
  JOIN ZELOR_PCP.PARAMETRO_LOTE_USUARIO U ON U.ID_PARAMETRO_LOTE = P.ID_PARAMETRO_LOTE
 WHERE U.USUARIO = :usuario
   AND P.ID_PARAMETRO_LOTE = CAST(:id_parametro_lote AS numeric))";

// The lot stored definitively on the order item.
const char* const kSqlLoteDefinitivo = R"( update /*PRG# 4902*/ zelor_pcp.item_tabela_pcp
    set id_parametro_lote = CAST(:id_parametro_lote AS numeric)
  where id_tabela_pcp = CAST(:id_tabela_pcp AS numeric)
    and sequencial_produto = CAST(:sequencial_produto AS numeric))";

void pinta(QWidget* w, const QColor& cor)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, cor);
    p.setColor(QPalette::ButtonText, cor);
    w->setPalette(p);
}

// Named so that the checks over every statement of the station find them.
const db::ConsultasNomeadas kConsultas("lotes/Lotes", {
    {"kSqlBuscaLoteOP", kSqlBuscaLoteOP},
    {"kSqlBuscaLote", kSqlBuscaLote},
    {"kSqlParametroLote", kSqlParametroLote},
    {"kSqlDireitoAlterarLote", kSqlDireitoAlterarLote},
    {"kSqlLiberaAlterarLote", kSqlLiberaAlterarLote},
    {"kSqlValidaLote", kSqlValidaLote},
    {"kSqlLoteDefinitivo", kSqlLoteDefinitivo}});

}  // namespace

void TF_ImpressaoEtiquetas::preparaConsultasLotes()
{
    Q_BuscaLoteOP.setSql(kSqlBuscaLoteOP);
    Q_BuscaLote.setSql(kSqlBuscaLote);
    Q_ParametroLote.setSql(kSqlParametroLote);
}

void TF_ImpressaoEtiquetas::BuscaLote()
{
    auto& e = estado;
    // 1. The operator's own lot stays, shown in red.
    if (e.gerandoCaixaEmLoteEspecificadoPeloUsuario) {
        for (QWidget* w : {static_cast<QWidget*>(Label22), static_cast<QWidget*>(Label16), static_cast<QWidget*>(B_Lote)})
            pinta(w, Qt::red);
        return;
    }
    pinta(Label22, Qt::blue);
    pinta(Label16, Qt::blue);
    pinta(B_Lote, QColor(0, 0, 128));

    // 2-3. The order item's lot for programmed orders with a product, else the operation's lot.
    const db::Variant programacao =
        U_ZELOR::BuscaValor("ZELOR_PCP.TABELA_PCP", "DATA_PROGRAMACAO", "ID_TABELA_PCP", db::Variant(ordemSelecionada()));
    db::Query* busca = nullptr;
    if (!programacao.isNull() && temDetalhes() && !Edit2->text().trimmed().isEmpty()) {
        Q_BuscaLoteOP.setSql(e.sqlBuscaLoteOP);
        Q_BuscaLoteOP.bind("id_tabela_pcp", detalhe("ID_TABELA_PCP"));
        Q_BuscaLoteOP.bind("id_item_tabela_pcp", detalhe("ID_ITEM_TABELA_PCP"));
        busca = &Q_BuscaLoteOP;
    } else {
        Q_BuscaLote.setSql(e.sqlBuscaLote);
        Q_BuscaLote.setText("operacao", ui::toStd(e.Operacao));
        busca = &Q_BuscaLote;
    }
    // 4.
    busca->setInteger("codigo_empresa", empresaLinha());
    busca->setText("origem", ui::toStd(e.Origem));
    busca->setText("username", U_ZELOR::UsuarioBanco());
    busca->open();

    // 5-6.
    e.operacao_lote = busca->isEmpty() ? QString() : ui::toQString(busca->field("Operação")).toUpper();
    if (!busca->isEmpty()) {
        Label22->setText(ui::toQString(busca->field("Número do Lote")));
        Label16->setText(ui::toQString(busca->field("Descrição")));
        CarregaParametroLote();
        return;
    }
    Label22->clear();
    OperatorPrompts::LabelMessage m;
    m.panelText = std::string();
    m.topLabel = zelor::tr("Lote não cadastrado nos lotes de produção para este tipo de operação ou usuário sem permissão para o mesmo!");
    operatorPrompts().labelMessage(m);
}

void TF_ImpressaoEtiquetas::CarregaParametroLote()
{
    auto& e = estado;
    const QString numeroLote = Label22->text().trimmed();
    if (numeroLote.isEmpty() || numeroLote == "0") return;
    Q_ParametroLote.setInteger("codigo_empresa", empresaLinha());
    Q_ParametroLote.setText("numero_lote", ui::toStd(numeroLote));
    Q_ParametroLote.setText("origem", ui::toStd(e.Origem));
    Q_ParametroLote.open();
    if (Q_ParametroLote.isEmpty()) {
        OperatorPrompts::LabelMessage m;
        m.topLabel = std::string();
        m.panelFontColor = 0xFF0000;
        m.panelText = zelor::tr("Lote inválido!");
        operatorPrompts().labelMessage(m);
        return;
    }
    e.parametro_lote = Q_ParametroLote.field("ID_PARAMETRO_LOTE").toDouble().value_or(0);
    e.valida_qtde_peca = Q_ParametroLote.field("VALIDA_QTDE_PECA").toDouble().value_or(0);
    e.validaPesoMinimoMaximo = Q_ParametroLote.field("VALIDA_PESO").toInteger() == 1;
    e.operacao_lote = ui::toQString(Q_ParametroLote.field("OPERACAO_LOTE"));
    Label16->setText(ui::toQString(Q_ParametroLote.field("DESCRICAO")));
    e.loteSobra = Q_ParametroLote.field("SOBRA_PRODUCAO").toDouble().value_or(0);
    if (e.operacao_lote == "RC") e.reclassifica = true;
    ConfiguraPesoPadrao(false);
}

// Whether the session user may change the lot: the right of the employee, and, where the
// employee must confirm it, the right of the person the release login confirmed. Only a right of
// 1 grants the change.
bool TF_ImpressaoEtiquetas::podeAlterarLote()
{
    const std::string usuario = U_ZELOR::UsuarioBanco();
    db::Query direito;
    direito.setSql(kSqlDireitoAlterarLote);
    direito.setText("username", usuario);
    direito.open();
    if (direito.isEmpty()) return false;
    const auto recusa = [&](const std::string& quem) {
        mensagemRotulo(zelor::tr("O usuário \"%1\" não possui permissão para alterar o lote!", {quem}), 13, true);
        return false;
    };
    if (direito.field("PERMITE_ALTERAR_LOTE_IMP_EQTA").toInteger() != 1) return recusa(usuario);
    if (direito.field("SOLICITA_SENHA_ALTERA_LOTE").toInteger() != 1) return true;
    login::TF_LoginLiberacaoPesagemDesossa liberacao(this);
    liberacao.exec();
    if (!liberacao.Conected) return false;  // a wrong password refuses silently
    db::Query libera;
    libera.setSql(kSqlLiberaAlterarLote);
    libera.setText("USERNAME", ui::toStd(liberacao.Username));
    libera.open();
    if (libera.isEmpty()) return recusa(ui::toStd(liberacao.Username));
    return true;
}

void TF_ImpressaoEtiquetas::B_LoteClick()
{
    auto& e = estado;
    if (!B_Lote->isEnabled()) return;
    // 1. Back to the automatic lot.
    if (e.gerandoCaixaEmLoteEspecificadoPeloUsuario) {
        B_Lote->setText(tr("<F9>&Lote"));
        e.gerandoCaixaEmLoteEspecificadoPeloUsuario = false;
        BuscaLote();
        return;
    }
    // 2-6.
    if (podeAlterarLote()) {
        e.pesagemAtiva = false;
        if (ComPortBalanca && ComPortBalanca->conectado()) ComPortBalanca->porta().clear(QSerialPort::AllDirections);
        TF_ImpressaoEtiquetasAlteraLote dialogo(*this, this);
        dialogo.exec();
        if (dialogo.botaoSaida == 1 && dialogo.result() == QDialog::Accepted) aplicaLoteOperador(dialogo);
        if (semArquivoBalanca()) e.pesagemAtiva = true;
    }
    // 7.
    if (e.gerandoCaixaEmLoteEspecificadoPeloUsuario) {
        B_Lote->setText(tr("<F9>&Voltar Lote"));
        BuscaLote();
    }
}

// Steps 4 to 6: the lot the dialog chose, for one run or definitively for the order item.
void TF_ImpressaoEtiquetas::aplicaLoteOperador(const TF_ImpressaoEtiquetasAlteraLote& dialogo)
{
    auto& e = estado;
    const std::string usuario = U_ZELOR::UsuarioBanco();
    db::Query valida;
    valida.setSql(kSqlValidaLote);
    valida.setText("usuario", usuario);
    valida.setFloat("id_parametro_lote", e.parametro_lote);
    valida.open();
    if (valida.isEmpty()) {
        OperatorPrompts::LabelMessage m;
        m.panelText = std::string();
        m.topLabel = zelor::tr("Lote inexistente ou não permitido para o usuário! Verifique se está cadastrado nos lotes de produção ou se o usuário possui permissão para o mesmo!");
        operatorPrompts().labelMessage(m);
        return;
    }
    if (!dialogo.Edit1->text().trimmed().isEmpty()) {
        Label22->setText(dialogo.Edit1->text().trimmed());
        CarregaParametroLote();
        if (Edit2->isEnabled() && Edit2->isVisible()) Edit2->setFocus(Qt::OtherFocusReason);
        if (dialogo.CheckBox1->isChecked()) {
            const double ordem = ordemSelecionada();
            const db::Variant produto = temDetalhes() ? detalhe("SEQUENCIAL_PRODUTO") : db::Variant();
            if (ordem == 0) {
                mensagemRotulo(zelor::tr("O Lote não pode ser definitivo porque ainda não foi localizada a Ordem de Produção!"), 15, true);
            } else if (produto.isNull()) {
                // Without a product there is no order item to fix the lot on: the lot serves the
                // screen only, as without an order.
                mensagemRotulo(zelor::tr("O Lote não pode ser definitivo porque ainda não foi informado o Produto!"), 15, true);
                e.gerandoCaixaEmLoteEspecificadoPeloUsuario = true;
            } else {
                db::Query definitivo;
                definitivo.setSql(kSqlLoteDefinitivo);
                definitivo.setFloat("id_parametro_lote", e.parametro_lote);
                definitivo.setFloat("id_tabela_pcp", ordem);
                definitivo.bind("sequencial_produto", produto);
                definitivo.execute();
            }
        }
    }
    if (!dialogo.CheckBox1->isChecked()) e.gerandoCaixaEmLoteEspecificadoPeloUsuario = true;
}

}  // namespace zelor::production
