// A short shift end to end: the operator starts production with picanha (1001) and the scale
// does the rest. The workstation's serial scale is the simulator on a real pseudo terminal with
// the demonstration plant's generic frames; every stable box is confirmed in automatic mode,
// recorded under a new number and labelled at a network printer.
#include "production/TelaProducao.h"

#include "core/FormatSettings.h"
#include "labels/GeradorEtiquetas.h"
#include "support/ImpressoraRede.h"
#include "support/SimuladorBalanca.h"

#include <QCheckBox>
#include <QTemporaryDir>

#include <map>
#include <set>

using namespace zelor;
using test::waitUntil;

namespace {

class TurnoTest : public test::TelaProducaoTest {
protected:
    void TearDown() override
    {
        labels::TerminaExecucoes();
        TelaProducaoTest::TearDown();
    }
    // The recorded boxes: number and net weight as recorded.
    std::map<std::string, std::string> caixas()
    {
        db::Query q(database.superuser());
        q.setSql("SELECT numero_caixa, to_char(peso, 'FM990.000') FROM zelor_pcp.lote_entrada ORDER BY id_lote_entrada");
        q.open();
        std::map<std::string, std::string> out;
        for (int r = 0; r < q.rowCount(); ++r) out[q.result().value(r, 0).toString()] = q.result().value(r, 1).toString();
        return out;
    }
    std::vector<std::string> etiquetas() const
    {
        const std::string recebido = impressora.recebido.toStdString();
        std::vector<std::string> out;
        for (std::size_t i = 0, fim; (fim = recebido.find("^XZ", i)) != std::string::npos; i = fim + 3)
            out.push_back(recebido.substr(i, fim - i));
        return out;
    }

    QTemporaryDir pasta;
    test::ImpressoraRede impressora;
};

std::string peso(double kg)
{
    return FormatFloat("0.000", kg, FormatSettings{'.', ',', "dd/mm/yyyy"});
}

TEST_F(TurnoTest, TwentyBoxesWeighedByTheScaleAreRecordedAndLabelledOnceEach)
{
    // Each box: the scale passes low and unstable as the box is laid down (which arms it), settles
    // on the box, and holds. The last box weighs more than the product allows.
    // The scale rests empty while the station opens and production starts (10 s: a loaded machine
    // takes seconds to get there, and a box laid down before the automatic mode is on is not the
    // shift's).
    QStringList passos{"zero:400"};
    std::vector<double> pesos;
    for (int i = 0; i < 20; ++i) {
        const double w = 15.0 + 0.25 * i;
        pesos.push_back(w);
        passos << "oscila:0:4" << QString("oscila:%1:4").arg(w) << QString("estavel:%1:30").arg(w);
    }
    passos << "oscila:0:4" << "oscila:40:4" << "estavel:40:30" << "zero:10";
    test::SimuladorBalanca sim({"--modelo", "generica", "--socat", pasta.filePath("par"), "--intervalo", "25",
                                "--roteiro", passos.join(',')});
    sql("UPDATE zelor_pcp.parametro_balanca_item SET porta = '" + sim.endereco.toStdString() +
        "' WHERE id_parametro_balanca_item = 1");

    auto& t = abre();
    login->ComboBox1->setEditText(impressora.endereco().prepend("tcp://"));
    produz("1001");
    ASSERT_TRUE(erros.empty()) << erros.front();
    t.CheckBox2->setChecked(true);  // the operator lets the scale confirm the boxes

    ASSERT_TRUE(waitUntil([&] { return caixas().size() >= 20 && etiquetas().size() >= 20; }, 90000))
        << caixas().size() << " boxes, " << etiquetas().size() << " labels; weights recorded: " << [&] {
               std::string lista;
               for (const auto& [numero, kg] : caixas()) lista += " " + kg;
               return lista;
           }();
    // The heavy box: refused, with the operator told; nothing recorded and nothing printed.
    ASSERT_TRUE(waitUntil([&] { return sim.processo.state() == QProcess::NotRunning || !prompts.prompts().empty(); }, 30000));
    waitUntil([] { return false; }, 1500);
    labels::TerminaExecucoes();

    const auto gravadas = caixas();
    const auto zpl = etiquetas();
    EXPECT_EQ(gravadas.size(), 20u);
    EXPECT_EQ(zpl.size(), 20u);
    std::set<std::string> liquidos;
    for (double w : pesos) liquidos.insert(peso(w - 0.050));  // less the tare of 0.050
    std::set<std::string> numerosNasEtiquetas;
    for (const auto& [numero, liquido] : gravadas) {
        EXPECT_TRUE(liquidos.count(liquido)) << numero << " weighs " << liquido;
        int vezes = 0;
        for (const auto& e : zpl) {
            if (e.find("Caixa: " + numero) == std::string::npos) continue;
            ++vezes;
            EXPECT_NE(e.find("Peso l\xc3\xadquido: " + liquido), std::string::npos) << e;
        }
        EXPECT_EQ(vezes, 1) << "box " << numero << " has exactly one label";
    }
    std::set<std::string> pesosGravados;
    for (const auto& [numero, liquido] : gravadas) pesosGravados.insert(liquido);
    EXPECT_EQ(pesosGravados, liquidos) << "every box once, none twice";
    EXPECT_FALSE(prompts.prompts().empty()) << "the box above the limit was refused with a message";
}

}  // namespace
