// Scanned text reaching the production screen: the serial scanner's packets, the end of a
// keyboard-type scanner's burst in the product field, and the product found by its GTIN-13.
#include "production/tela/TF_ImpressaoEtiquetas.h"

#include "core/Traducao.h"
#include "db/ConsultasNomeadas.h"
#include "db/Query.h"
#include "devices/PortasDispositivos.h"
#include "production/produto/TF_LeituraPreEtiqueta.h"
#include "ui/Guarded.h"
#include "ui/VariantText.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSerialPort>
#include <QSpinBox>
#include <QTimer>

namespace zelor::production {

namespace {

const char* const kSqlProdutoEan =
    "SELECT /*PRG# 4902*/ PR.CODIGO_PRODUTO FROM ZELOR_VEN.PRODUTO PR"
    "  JOIN ZELOR_VEN.PRODUTO_EAN PRE ON PRE.SEQUENCIAL_PRODUTO = PR.SEQUENCIAL_PRODUTO"
    " WHERE PRE.CODIGO_EMPRESA = :CODIGO_EMPRESA AND PRE.PADRAO = :PADRAO AND PRE.CODIGO_EAN = :CODIGO_EAN";

// Named so that the checks over every statement of the station find them.
const db::ConsultasNomeadas kConsultas("produto/LeitorCodigo", {
    {"kSqlProdutoEan", kSqlProdutoEan}});

}  // namespace

void TF_ImpressaoEtiquetas::AbrePortaLeitorTela()
{
    if (estado.parametroPeriferico.TipoLeitor != "S") return;
    if (!ComPortLeitor) {
        // The scanner's framer drops its start and stop strings.
        ComPortLeitor = std::make_unique<devices::DispositivoSerial>(std::string(), std::string(), false);
        connect(ComPortLeitor.get(), &devices::DispositivoSerial::pacote, this,
                [this](const QByteArray& pacote) { ui::guarded([&] { DataPacketLeitorPacket(pacote); }); });
    }
    devices::AbrePortaLeitor(ComPortLeitor->porta(), ComPortLeitor->framer(), estado.parametroPeriferico);
}

void TF_ImpressaoEtiquetas::liberaLeiturasRetidas()
{
    if (leiturasRetidas_.empty()) return;
    // Read once the current handler is over, in the order they came; a scan that finds the
    // quantity being typed again is held again.
    QPointer<TF_ImpressaoEtiquetas> tela(this);
    QMetaObject::invokeMethod(this, [tela] {
        if (!tela) return;
        std::vector<QByteArray> leituras;
        leituras.swap(tela->leiturasRetidas_);
        for (const QByteArray& leitura : leituras)
            if (tela) ui::guarded([&] { tela->DataPacketLeitorPacket(leitura); });
    }, Qt::QueuedConnection);
}

void TF_ImpressaoEtiquetas::DataPacketLeitorPacket(const QByteArray& pacote)
{
    auto& e = estado;
    // A box confirmed in the multiple-labels mode waits for its quantity: the scan waits too.
    if (retemLeituras()) {
        leiturasRetidas_.push_back(pacote);
        return;
    }
    // A scanner sends no NUL of its own: any that arrives is line noise and not part of the code.
    QString texto = QString::fromLatin1(pacote);
    texto.remove(QChar('\0'));
    // While a pre-label is being read, the scan is the pre-label.
    if (leituraPreEtiqueta) {
        if (!texto.trimmed().isEmpty()) leituraPreEtiqueta->leitura(texto);
        return;
    }
    // 1.
    ligaPesagem(false);
    Edit2->clear();
    Label5->clear();
    AdrockSpinEdit1->setValue(0);
    // 2.
    e.DadosEntrada = texto.trimmed();
    if (e.DadosEntrada.isEmpty()) return;
    struct Fim {
        TF_ImpressaoEtiquetas& tela;
        ~Fim()
        {
            if (tela.ComPortLeitor && tela.ComPortLeitor->conectado()) tela.ComPortLeitor->porta().clear(QSerialPort::AllDirections);
            tela.estado.DadosEntrada.clear();
        }
    } fim{*this};
    RoteiaLeituraScanner();
}

void TF_ImpressaoEtiquetas::RoteiaLeituraScanner()
{
    auto& e = estado;
    if (e.DadosEntrada.isEmpty() || !Edit2->isEnabled()) return;
    if (ProdutoPorCodigoBarras()) {
        e.codigo_produto_old.clear();
        BuscaProdutoPorEAN(e.DadosEntrada);
        TimerLeitorUSB->stop();
        return;
    }
    Edit2->setText(e.DadosEntrada);
    Edit2Exit();
}

void TF_ImpressaoEtiquetas::TimerLeitorUSBTimer()
{
    auto& e = estado;
    if (ProdutoPorCodigoBarras()) {
        // A burst without Enter (a person typing) is dropped whole: its digits do not prefix the
        // next scan.
        e.codigo_produto_old.clear();
        e.codigoEAN13LidoOld.clear();
        e.codigoEAN13Lido.clear();
        Edit2->clear();
    }
    TimerLeitorUSB->stop();
}

void TF_ImpressaoEtiquetas::BuscaProdutoPorEAN(const QString& codigo)
{
    auto& e = estado;
    if (codigo.isEmpty()) return;
    struct Fim {
        QString& lido;
        ~Fim() { lido.clear(); }
    } fim{e.codigoEAN13Lido};
    db::Query q;
    q.setSql(kSqlProdutoEan);
    q.setFloat("CODIGO_EMPRESA", empresaLinha());
    q.setText("PADRAO", "13");
    q.setText("CODIGO_EAN", ui::toStd(codigo));
    q.open();
    if (!q.isEmpty()) {
        if (Edit2->text().trimmed().isEmpty()) e.codigoEAN13LidoOld.clear();
        Edit2->setText(ui::toQString(q.field("CODIGO_PRODUTO")));
        if (e.codigoEAN13LidoOld != codigo) e.codigoEAN13LidoOld.clear();
        e.codigoEAN13Lido = codigo;
        Edit2Exit();
        e.codigoEAN13LidoOld = codigo;
        return;
    }
    Edit2->clear();
    Desliga();
    mensagemRotulo(zelor::tr("Produto não localizado. Verifique o código GTIN-13 informado."), 15, false);
    limpaLegendasLote();
    Edit2Exit();
    Edit2->setFocus(Qt::OtherFocusReason);
    e.codigoEAN13LidoOld.clear();
}

}  // namespace zelor::production
