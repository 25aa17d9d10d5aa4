// The screen's lamps beside the scale's: the database session (connected, or lost and being
// restored) and the label printer as the last label left it, each with a hint naming the state.
#include "production/tela/TF_ImpressaoEtiquetas.h"

#include "core/Traducao.h"
#include "db/ConnectionRegistry.h"
#include "ui/Lampada.h"
#include "ui/Texto.h"

namespace zelor::production {

namespace {

const QColor kVerde(0, 200, 0);
const QColor kVermelho(220, 0, 0);
const QColor kAmarelo(230, 170, 0);
const QColor kAzul(60, 110, 220);

using ui::texto;

}  // namespace

void TF_ImpressaoEtiquetas::mostraSituacaoBanco()
{
    const auto conexao = db::connections().find(db::kDataBase);
    const bool conectado = conexao && conexao->isOpen();
    StatusBanco->setAcesa(true);
    StatusBanco->setCor(conectado ? kVerde : kVermelho);
    StatusBanco->setToolTip(conectado ? texto("Banco de dados: conectado")
                                      : texto("Banco de dados: conexão perdida, reconectando..."));
    // The log hears of each loss once, not at every look of the lamp.
    const int perdas = conexao ? conexao->losses() : 0;
    if (!conectado && perdas != perdaMostrada_) {
        perdaMostrada_ = perdas;
        qWarning("tela de produção: conexão com o banco de dados perdida; reconectando");
    }
}

void TF_ImpressaoEtiquetas::mostraSituacaoImpressora(const labels::SituacaoImpressora& situacao)
{
    using Tipo = labels::SituacaoImpressora::Tipo;
    StatusImpressora->setAcesa(true);
    switch (situacao.tipo) {
    case Tipo::Pronta:
        StatusImpressora->setCor(kVerde);
        StatusImpressora->setToolTip(texto("Impressora: pronta"));
        break;
    case Tipo::Falha:
        StatusImpressora->setCor(kVermelho);
        StatusImpressora->setToolTip(texto("Impressora com falha: %1", {situacao.texto}));
        break;
    case Tipo::SemStatus:
        StatusImpressora->setCor(kAzul);
        StatusImpressora->setToolTip(texto("Impressora: etiqueta enviada; a impressora não informa seu estado"));
        break;
    case Tipo::NaoConfirmada:
        StatusImpressora->setCor(kAmarelo);
        StatusImpressora->setToolTip(texto("Impressora: etiqueta não confirmada (%1)", {situacao.texto}));
        break;
    case Tipo::NaoVerificada:
        StatusImpressora->setCor(kAmarelo);
        StatusImpressora->setToolTip(
            texto("Impressora: a etiqueta da caixa %1 foi enviada sem verificação (a impressora não responde ao pedido de estado)",
                  {situacao.texto}));
        break;
    }
}

}  // namespace zelor::production
