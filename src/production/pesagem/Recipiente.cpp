// Containers and rods: the industrial container the product is weighed in, and the rods hung in
// it, both part of the tare.
#include "production/tela/TF_ImpressaoEtiquetas.h"

#include "core/FormatSettings.h"
#include "db/ConsultasNomeadas.h"
#include "db/U_ZELOR.h"
#include "ui/TNumEdit.h"
#include "ui/VariantText.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QToolButton>

namespace zelor::production {

namespace {

// Sets up the industrial container and the rods that go into the box tare.
// ConfiguraRecipienteIndustrial asks whether the product in the field uses a container, then shows
// or hides pnlTaraRecipienteIndustrial and fills cmbRecipienteIndustrial from
// Q_RecipienteIndustrial. SugereRecipienteIndustrial preselects the container and rod count of
// today's newest box on the line. CalculaTaraRecipiente turns the choice into estado's rod and
// container tares and calls Atualiza_Tara. The hidden panel is the shared sign that the product
// has no container.
const char* const kSqlProdutoRecipiente =
    "Select  p.utiliza_recipiente_industrial , p.tara_vara from zelor_ven.produto p Where p.codigo_produto = :codigo_produto ";

// The combo is filled in this row order and CalculaTaraRecipiente reads PESO by combo index, so
// this ORDER BY is what ties each entry to its weight.
const char* const kSqlRecipientes = R"(SELECT /*PRG# 4902*/ CODIGO, DESCRICAO, PESO, ID_RECIPIENTE_INDUSTRIAL
  FROM ZELOR_PCP.RECIPIENTE_INDUSTRIAL
 ORDER BY CODIGO)";

// The newest box of today of the product on the line: its rods and container.
const char* const kSqlUltimaCaixaDoDia = R"(SELECT /*PRG# 4902*/ LE.QTDE_VARA, LE.ID_RECIPIENTE_INDUSTRIAL
  FROM ZELOR_PCP.LOTE_ENTRADA LE
  JOIN ZELOR_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = LE.SEQUENCIAL_PRODUTO
  JOIN ZELOR_PCP.TABELA_PCP T ON T.ID_TABELA_PCP = LE.ID_TABELA_PCP
 WHERE LE.DATA_PRODUCAO = CURRENT_DATE
   AND CAST(P.CODIGO_PRODUTO AS text) = :codigo_produto
   AND T.ID_LINHA_PRODUCAO = :id_linha_producao
 ORDER BY LE.ID_LOTE_ENTRADA DESC
 LIMIT 1)";

// Named so that the checks over every statement of the station find them.
const db::ConsultasNomeadas kConsultas("pesagem/Recipiente", {
    {"kSqlProdutoRecipiente", kSqlProdutoRecipiente},
    {"kSqlRecipientes", kSqlRecipientes},
    {"kSqlUltimaCaixaDoDia", kSqlUltimaCaixaDoDia}});

}  // namespace

void TF_ImpressaoEtiquetas::ConfiguraRecipienteIndustrial()
{
    auto& e = estado;
    db::Query produto;
    produto.setSql(kSqlProdutoRecipiente);
    const QString codigo = produtoDoCampo();
    bool usa = false;
    double taraVara = 0;
    // Only a product code names a product (a portioned label gives its own); any other text has
    // no container.
    bool numerico = false;
    // Text that is not a whole number, such as a portioned label code, leaves numerico false, so
    // no product is queried and usa stays false.
    codigo.toLongLong(&numerico);
    if (numerico) {
        produto.setText("codigo_produto", codigo.toStdString());
        produto.open();
        // An unknown product, or a flag other than 1 (null included), means no container.
        usa = !produto.isEmpty() && produto.field("UTILIZA_RECIPIENTE_INDUSTRIAL").toInteger() == 1;
        taraVara = produto.isEmpty() ? 0.0 : produto.field("TARA_VARA").toDouble().value_or(0);
    }
    // Without a container the per-rod tare is zeroed and the tare button disabled;
    // CalculaTaraRecipiente then sees the hidden panel and zeroes both totals.
    if (!usa) {
        pnlTaraRecipienteIndustrial->setVisible(false);
        e.vtaraVara = 0;
        B_Tara->setEnabled(false);
        return;
    }
    pnlTaraRecipienteIndustrial->setVisible(true);
    Q_RecipienteIndustrial.setSql(kSqlRecipientes);
    Q_RecipienteIndustrial.open();
    {
        // Keeps the combo's change signals from reaching their handlers while the list is rebuilt
        // and left unselected.
        const QSignalBlocker bloqueio(cmbRecipienteIndustrial);
        cmbRecipienteIndustrial->clear();
        for (int r = 0; r < Q_RecipienteIndustrial.rowCount(); ++r)
            cmbRecipienteIndustrial->addItem(ui::toQString(Q_RecipienteIndustrial.result().value(r, "DESCRICAO")),
                                             ui::toQString(Q_RecipienteIndustrial.result().value(r, "ID_RECIPIENTE_INDUSTRIAL")));
        cmbRecipienteIndustrial->setCurrentIndex(-1);
    }
    e.vtaraVara = taraVara;
    B_Tara->setEnabled(true);
}

void TF_ImpressaoEtiquetas::SugereRecipienteIndustrial()
{
    // A hidden panel means the product uses no container, so there is nothing to suggest.
    if (pnlTaraRecipienteIndustrial->isHidden()) return;
    db::Query ultima;
    ultima.setSql(kSqlUltimaCaixaDoDia);
    ultima.setText("codigo_produto", produtoDoCampo().toStdString());
    ultima.bind("id_linha_producao", linha("ID_LINHA_PRODUCAO"));
    ultima.open();
    const QSignalBlocker bloqueio(cmbRecipienteIndustrial);
    if (!ultima.isEmpty() && !ultima.field("ID_RECIPIENTE_INDUSTRIAL").isNull()) {
        edtVaras->setValue(ultima.field("QTDE_VARA").toDouble().value_or(0));
        // findData gives -1 when that container is no longer in the list, which leaves none chosen
        // but the rod count copied.
        cmbRecipienteIndustrial->setCurrentIndex(
            cmbRecipienteIndustrial->findData(ui::toQString(ultima.field("ID_RECIPIENTE_INDUSTRIAL"))));
    } else {
        // Otherwise the first row, the lowest CODIGO, or none when the list is empty.
        cmbRecipienteIndustrial->setCurrentIndex(cmbRecipienteIndustrial->count() > 0 ? 0 : -1);
    }
}

void TF_ImpressaoEtiquetas::CalculaTaraRecipiente()
{
    auto& e = estado;
    const int escolhido = cmbRecipienteIndustrial->currentIndex();
    double pesoRecipiente = 0;
    // The query is open only once a container product was configured; otherwise the totals and the
    // rods are zeroed.
    if (Q_RecipienteIndustrial.isOpen() && !pnlTaraRecipienteIndustrial->isHidden()) {
        if (escolhido >= 0 && escolhido < Q_RecipienteIndustrial.rowCount())
            pesoRecipiente = Q_RecipienteIndustrial.result().value(escolhido, "PESO").toDouble().value_or(0);
        // Example: 3 rods at 0.250 per rod give 0.750; with a container weighing 1.200 the
        // container tare is 1.950.
        e.vTaraTotalVara = edtVaras->Value() * e.vtaraVara;
        e.vTaraTotalRecipiente = e.vTaraTotalVara + pesoRecipiente;
    } else {
        e.vTaraTotalRecipiente = e.vTaraTotalVara = 0;
        edtVaras->setValue(0);
    }
    lblTaraRecipiente->setText(QString::fromStdString(FormatFloat("0.000", pesoRecipiente)));
    lblTaraVara->setText(QString::fromStdString(FormatFloat("0.000", edtVaras->Value() * e.vtaraVara)));
    // Atualiza_Tara adds vTaraTotalRecipiente into the box tare, so it must run after both totals
    // are set.
    Atualiza_Tara();
}

void TF_ImpressaoEtiquetas::edtVarasKeyDown(int tecla)
{
    if (tecla != Qt::Key_Return && tecla != Qt::Key_Enter) return;
    // Enter moves on to the combo when it can take focus; otherwise the tare is computed at once.
    if (cmbRecipienteIndustrial->isVisible() && cmbRecipienteIndustrial->isEnabled()) cmbRecipienteIndustrial->setFocus(Qt::TabFocusReason);
    else CalculaTaraRecipiente();
}

void TF_ImpressaoEtiquetas::B_TaraClick()
{
    if (B_Tara->isEnabled() && cmbRecipienteIndustrial->isVisible()) cmbRecipienteIndustrial->setFocus(Qt::ShortcutFocusReason);
}

}  // namespace zelor::production
