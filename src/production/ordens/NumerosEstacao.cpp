// The station's figures beside the summary: boxes and net kilograms recorded at this workstation
// for the running order and for the shift since the operator logged in. The server keeps them per
// order and workstation as boxes are recorded, reversed or cancelled; the screen reads them by
// key, never by counting the order's boxes.
#include "production/tela/TF_ImpressaoEtiquetas.h"

#include "core/FormatSettings.h"
#include "db/ConsultasNomeadas.h"

#include <QLabel>

namespace zelor::production {

namespace {

// The workstation's figures for an order and in all (0 where it has recorded none).
const char* const kSqlNumerosEstacao = R"(SELECT /*PRG# 4902*/ COALESCE(O.CAIXAS, 0) CAIXAS_ORDEM, COALESCE(O.PESO, 0) PESO_ORDEM,
       COALESCE(E.CAIXAS, 0) CAIXAS_ESTACAO, COALESCE(E.PESO, 0) PESO_ESTACAO
  FROM DUAL
  LEFT JOIN ZELOR_PCP.PRODUCAO_ESTACAO E ON E.NOME_TERMINAL = :nome_terminal
  LEFT JOIN ZELOR_PCP.PRODUCAO_ESTACAO_ORDEM O
    ON O.ID_TABELA_PCP = CAST(:id_tabela_pcp AS numeric) AND O.NOME_TERMINAL = :nome_terminal)";

// Named so that the checks over every statement of the station find them.
const db::ConsultasNomeadas kConsultas("ordens/NumerosEstacao", {
    {"kSqlNumerosEstacao", kSqlNumerosEstacao}});

QString quilos(double kg)
{
    return QString::fromStdString(FormatFloat("###,###,##0.000", kg));
}

}  // namespace

void TF_ImpressaoEtiquetas::atualizaNumerosEstacao(double idTabelaPcp, const QString& terminal)
{
    db::Query q;
    q.setSql(kSqlNumerosEstacao);
    q.setFloat("id_tabela_pcp", idTabelaPcp);
    q.setText("nome_terminal", terminal.toStdString());
    q.open();
    const auto inteiro = [&](const char* coluna) { return q.field(coluna).toInteger().value_or(0); };
    const auto peso = [&](const char* coluna) { return q.field(coluna).toDouble().value_or(0); };
    const NumerosEstacao estacao{inteiro("CAIXAS_ESTACAO"), peso("PESO_ESTACAO")};
    // The shift starts with the first reading after the login: what the workstation held then.
    if (!inicioTurno_ || inicioTurno_->terminal != terminal) inicioTurno_ = InicioTurno{terminal, estacao};
    lblCaixasOrdem->setText(QString::number(inteiro("CAIXAS_ORDEM")));
    lblPesoOrdem->setText(quilos(peso("PESO_ORDEM")));
    lblCaixasTurno->setText(QString::number(estacao.caixas - inicioTurno_->numeros.caixas));
    lblPesoTurno->setText(quilos(estacao.peso - inicioTurno_->numeros.peso));
}

}  // namespace zelor::production
