#pragma once

// The production screen with the workstation's scanner: a serial scanner played by the simulator
// on a pseudo terminal, or a keyboard-type scanner typing bursts; a network printer for the boxes
// a scan leads to.

#include "production/TelaProducao.h"

#include "labels/GeradorEtiquetas.h"
#include "support/ImpressoraRede.h"
#include "support/LeitorTeclado.h"
#include "support/SimuladorBalanca.h"

#include <QLabel>
#include <QPushButton>

namespace zelor::test {

class LeitorTelaTest : public TelaProducaoTest {
protected:
    void TearDown() override
    {
        labels::TerminaExecucoes();
        TelaProducaoTest::TearDown();
    }

    // The workstation's scanner becomes serial, on the device given, a carriage return ending
    // each code.
    void leitorSerial(const QString& porta)
    {
        sql("UPDATE zelor_pcp.parametro_balanca SET tipo_leitor = 'S', porta_leitor = '" + porta.toStdString() +
            "', bits_segundos_leitor = 9600, bits_dados_leitor = 8, bits_parada_leitor = 1, paridade_leitor = 'Nenhum',"
            " controle_fluxo_leitor = 'Nenhum', string_inicio_leitor = NULL, string_fim_leitor = E'\\r'");
    }
    QString gtin(int sequencialProduto)
    {
        return QString::fromStdString(
            valor("SELECT codigo_ean FROM zelor_ven.produto_ean WHERE sequencial_produto = " + std::to_string(sequencialProduto)));
    }
    // Labels go to the test's network printer (or to the destination given).
    void impressoraDaTela(const QString& destino = {})
    {
        login->ComboBox1->setEditText(destino.isEmpty() ? impressora.endereco().prepend("tcp://") : destino);
    }
    // A stable box of that net weight on the scale, confirmed; waits for its run.
    bool pesaEConfirma(double liquido)
    {
        caixaNaBalanca(liquido);
        ui::guarded([&] { tela->BitBtn31Click(); });
        const auto run = tela->estado.v_gera_etiqueta;
        return run && waitUntil([&] { return run->processoTerminado(); }, 30000);
    }

    QTemporaryDir pasta;
    ImpressoraRede impressora;
};

}  // namespace zelor::test
