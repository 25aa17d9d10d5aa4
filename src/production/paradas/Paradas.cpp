// The screen's side of the production-stop control: started when the screen shows, told of the
// order, the line and each box confirmed, and the operator's "<F12> Parar".
#include "production/paradas/TF_ControleParadaProducao.h"
#include "production/tela/TF_ImpressaoEtiquetas.h"

namespace zelor::production {

TF_ControleParadaProducao& TF_ImpressaoEtiquetas::controleParada()
{
    if (!F_ControleParadaProducao) F_ControleParadaProducao = new TF_ControleParadaProducao(this);
    return *F_ControleParadaProducao;
}

void TF_ImpressaoEtiquetas::iniciaControleParadas()
{
    controleParada().gerenciarParada(TPrograma::SaidaProducao, linha("ID_LINHA_PRODUCAO").toDouble().value_or(0));
}

void TF_ImpressaoEtiquetas::paradaAtualizaLinha()
{
    controleParada().atualizaLinhaProducao(linha("ID_LINHA_PRODUCAO").toDouble().value_or(0));
}

void TF_ImpressaoEtiquetas::paradaSetIdTabelaPCP(double idTabelaPcp)
{
    controleParada().setIdTabelaPCP(idTabelaPcp);
}

void TF_ImpressaoEtiquetas::paradaInicia(double idTabelaPcp)
{
    controleParada().setIdTabelaPCP(idTabelaPcp);
    controleParada().ativaParadaProducao();
}

void TF_ImpressaoEtiquetas::AtividadeEstacao()
{
    if (F_ControleParadaProducao) F_ControleParadaProducao->TimerOcioso->atividade();
}

}  // namespace zelor::production
