// The internal labels of a box: the conference dialog opened for products that require them, and
// what its confirmation gives the screen (the pieces, and the labels kept for the box).
#include "production/tela/TF_ImpressaoEtiquetas.h"

#include "devices/PortasDispositivos.h"
#include "production/produto/TF_ImpressaoEtiquetaConferencia.h"
#include "ui/Guarded.h"
#include "ui/VariantText.h"

#include <QLineEdit>
#include <QSpinBox>

namespace zelor::production {

bool TF_ImpressaoEtiquetas::ConfereEtiquetasInternas(bool forcar)
{
    auto& e = estado;
    // 1-2.
    const bool exige = detalhesAbertos() && detalhe("EXIGE_ETIQUETA_INTERNA").toInteger() == 1;
    e.vProdutoExigeLeituraEtiqueta = exige;
    const bool etiquetaNoCampo = e.codigoProtudoEtiquetaInterna.size() == 22;
    if (!exige || !(etiquetaNoCampo || forcar)) return exige;

    // 3.
    qEtq.clear();
    auto dialogo = std::make_unique<TF_ImpressaoEtiquetaConferencia>(*this);
    dialogo->vIdItemTabelaPCP = detalhe("ID_ITEM_TABELA_PCP").toDouble().value_or(0);
    qEtq = e.etiquetaInterna;
    const bool leitorSerial = !e.parametroPeriferico.TerminalSemPortaSerial && e.parametroPeriferico.TipoLeitor == "S";

    // 6-7, also when an error interrupts the dialog.
    struct Fim {
        TF_ImpressaoEtiquetas& tela;
        std::unique_ptr<TF_ImpressaoEtiquetaConferencia>& dialogo;
        bool leitorSerial;
        ~Fim()
        {
            auto& e = tela.estado;
            if (dialogo && dialogo->vConfirmado) {
                tela.AdrockSpinEdit1->setValue(static_cast<int>(tela.qEtq.size()));
                ui::guarded([&] { tela.AdrockSpinEdit1Exit(); });
                tela.AdrockSpinEdit1->setReadOnly(true);
                aparenciaCampo(tela.AdrockSpinEdit1, false);
                e.etiquetaInterna = tela.qEtq;
            } else {
                // Labels read without confirmation do not go with the box.
                e.etiquetaInterna.clear();
                tela.qEtq.clear();
            }
            dialogo.reset();
            e.codigoProtudoEtiquetaInterna.clear();
            tela.Edit2->setFocus(Qt::OtherFocusReason);
            // The dialog had the scanner: the screen takes it back.
            if (leitorSerial) ui::guarded([&] { tela.AbrePortaLeitorTela(); });
        }
    } fim{*this, dialogo, leitorSerial};

    // 4.
    if (etiquetaNoCampo) {
        dialogo->edtCodBarManual->setText(e.codigoProtudoEtiquetaInterna);
        ui::guarded([&] { dialogo->edtCodBarManualExit(); });
    }
    // 5.
    e.pesagemAtiva = false;
    if (leitorSerial && ComPortLeitor) ComPortLeitor->fecha();
    dialogo->exec();
    return exige;
}

}  // namespace zelor::production
