// Production stops: the idle stop after the company's idle time (on a clock the test drives), its
// start set back by the idle time; the operator's stop; the reason that must be chosen and that
// drawing the form never drops; an open stop resumed by the next operator; no stop without an
// active order; and the countdown that activity and a line change start over.
#include "production/TelaProducao.h"

#include "production/paradas/DetectorOciosidade.h"
#include "core/CodigosSaida.h"
#include "production/paradas/TF_ControleParadaProducao.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <chrono>

namespace {

using namespace zelor;
using namespace std::chrono_literals;
using test::TelaProducaoTest;
using Parada = production::TF_ControleParadaProducao;

class ParadasTest : public TelaProducaoTest {
protected:
    // The screen on line 1 with stop control on and the idle minutes given ("NULL" for none); the
    // idle detection on the test's clock.
    Parada& abreComParadas(const std::string& minutos = "NULL")
    {
        sql("UPDATE zelor_pcp.parametros SET utiliza_controle_paradas = 1, tempo_ocioso_ctrl_paradas = " + minutos);
        auto& t = abre();
        EXPECT_FALSE(t.pnlParar->isHidden());
        auto& p = t.controleParada();
        EXPECT_TRUE(p.TimerOcioso->instalado());
        p.TimerOcioso->setRelogio([this] { return agora; });
        return p;
    }
    // Chooses a category and a reason by their tiles, as the operator's clicks do.
    static void escolhe(Parada& p, int categoria, int motivo)
    {
        p.findChild<QPushButton*>("categoria" + QString::number(categoria))->click();
        p.findChild<QPushButton*>("motivo" + QString::number(motivo))->click();
    }
    int paradas(const std::string& condicao = "TRUE")
    {
        return std::stoi(valor("SELECT count(*) FROM zelor_pcp.controle_parada_producao WHERE " + condicao));
    }
    // Runs the steps in the stop form once it shows, and closes it with "&Voltar" afterwards.
    void naParada(const std::function<void(Parada&)>& passos)
    {
        test::onNextModal([&, passos](QWidget* w) {
            auto* p = qobject_cast<Parada*>(w);
            ASSERT_TRUE(p) << "the stop form is the modal window";
            passos(*p);
            if (p->isVisible()) p->B_Sair->click();
        });
    }

    std::chrono::steady_clock::time_point agora{};
};

// The idle stop comes after 30 s without a parameter (null or 0) and after the minutes of the
// parameter otherwise; its start lies the idle time back; the chosen reason ends it.
TEST_F(ParadasTest, TheIdleStopComesAfterTheIdleTimeAndStartsAtTheLastActivity)
{
    auto& p = abreComParadas();
    caixaDeHoje();
    struct Caso {
        const char* minutos;
        std::chrono::seconds ocioso;
    };
    int n = 0;
    for (const Caso& c : {Caso{"NULL", 30s}, Caso{"0", 30s}, Caso{"5", 300s}}) {
        SCOPED_TRACE(c.minutos);
        sql(std::string("UPDATE zelor_pcp.parametros SET tempo_ocioso_ctrl_paradas = ") + c.minutos);
        ui::guarded([&] { p.gerenciarParada(production::TPrograma::SaidaProducao, 1); });
        p.TimerOcioso->setRelogio([this] { return agora; });
        EXPECT_EQ(p.TimerOcioso->intervalo(), c.ocioso);

        agora += c.ocioso - 1s;
        p.TimerOcioso->verifica();
        EXPECT_FALSE(p.isVisible());
        EXPECT_EQ(paradas(), n) << "no stop before the idle time";

        agora += 1s;
        double atraso = -1;
        std::string inicioMostrado;
        naParada([&](Parada& f) {
            atraso = std::stod(valor("SELECT EXTRACT(EPOCH FROM localtimestamp - data_hora_inicio) FROM"
                                     " zelor_pcp.controle_parada_producao WHERE data_hora_final IS NULL"));
            inicioMostrado = f.lblParadoDesde->text().toStdString();
            EXPECT_EQ(f.lblLinhaProducao->text(), "Desossa 1");
            escolhe(f, 1, 2);
        });
        p.TimerOcioso->verifica();
        ++n;
        EXPECT_FALSE(p.isVisible());
        // The server's time is read in whole seconds (rounded).
        EXPECT_GE(atraso, static_cast<double>(c.ocioso.count()) - 1);
        EXPECT_LT(atraso, static_cast<double>(c.ocioso.count()) + 10) << "the start is the idle time back";
        EXPECT_FALSE(inicioMostrado.empty());
        EXPECT_EQ(paradas(), n);
        EXPECT_EQ(paradas("data_hora_final IS NOT NULL AND id_categoria_parada_motivo = 2 AND operador = 'OPERADOR1'"
                          " AND id_tabela_pcp = 1001 AND id_linha_producao = 1 AND estacao_trabalho = 'ESTACAO01'"
                          " AND origem_parada = 1"),
                  n);
    }
    EXPECT_TRUE(erros.empty()) << erros.front();
}

// The form does not close without a category and a reason; drawing it (a repaint, a window passing
// over it) keeps the choices; a new category drops the reason chosen in the old one.
TEST_F(ParadasTest, TheChoicesSurviveDrawingAndOnlyANewCategoryDropsTheReason)
{
    abreComParadas();
    prompts.clear();
    // The operator's stop without an active order: told, nothing recorded.
    ui::guarded([&] { tela->b_pararClick(); });
    EXPECT_EQ(prompts.texts(Kind::Box), std::vector<std::string>{"ATENÇÃO! Não existe Ordem de Produção Ativa."});
    EXPECT_EQ(paradas(), 0);

    caixaDeHoje();
    prompts.clear();
    bool fechouSemEscolha = true, fechouSemMotivoDaNovaCategoria = true, fechou = false;
    naParada([&](Parada& f) {
        f.B_Sair->click();
        fechouSemEscolha = !f.isVisible();
        escolhe(f, 1, 1);
        // Drawn again, whole, as after a focus change or a window passing over it.
        f.repaint();
        (void)f.grab();
        QApplication::processEvents();
        EXPECT_EQ(f.vUltimaCategoriaParadaSelecionada, 1);
        EXPECT_EQ(f.vUltimoMotivoParadaSelecioado, 1);
        EXPECT_TRUE(f.findChild<QPushButton*>("motivo1")->styleSheet().contains(QColor(Qt::yellow).name()))
            << "the chosen reason is drawn yellow";
        EXPECT_FALSE(f.findChild<QPushButton*>("motivo2")->styleSheet().contains(QColor(Qt::yellow).name()));
        // Another category: its own reasons, none chosen.
        f.findChild<QPushButton*>("categoria2")->click();
        EXPECT_EQ(f.vUltimoMotivoParadaSelecioado, 0);
        f.B_Sair->click();
        fechouSemMotivoDaNovaCategoria = !f.isVisible();
        f.findChild<QPushButton*>("motivo3")->click();
        f.repaint();
        (void)f.grab();
        f.B_Sair->click();
        fechou = !f.isVisible();
    });
    ui::guarded([&] { tela->b_pararClick(); });
    EXPECT_FALSE(fechouSemEscolha);
    EXPECT_FALSE(fechouSemMotivoDaNovaCategoria);
    EXPECT_TRUE(fechou);
    EXPECT_EQ(prompts.texts(Kind::Box), std::vector<std::string>(2, "ATENÇÃO! É obrigatório informar o motivo da parada!"));
    EXPECT_EQ(paradas("data_hora_final IS NOT NULL AND id_categoria_parada_motivo = 3"), 1);
    EXPECT_EQ(paradas(), 1);
}

// A stop left open (the station ended during it) shows again when the screen opens, now under the
// operator who logged in, with its chronometer counting from its start.
TEST_F(ParadasTest, AStopLeftOpenIsResumedByTheNextOperator)
{
    caixaDeHoje();
    sql("INSERT INTO zelor_pcp.controle_parada_producao (id_controle_parada_producao, id_linha_producao, id_tabela_pcp,"
        " estacao_trabalho, data_hora_inicio, operador, origem_parada)"
        " VALUES (77, 1, 1001, 'ESTACAO01', localtimestamp(0) - interval '2 hours', 'OPERADOR2', 1)");
    std::string operador;
    QString cronometro;
    naParada([&](Parada& f) {
        operador = valor("SELECT operador FROM zelor_pcp.controle_parada_producao WHERE id_controle_parada_producao = 77");
        cronometro = f.lblCronometro->text();
        escolhe(f, 2, 3);
    });
    abreComParadas();
    EXPECT_EQ(operador, "OPERADOR1");
    EXPECT_TRUE(cronometro.startsWith("02:00:0")) << cronometro.toStdString();
    EXPECT_EQ(paradas("id_controle_parada_producao = 77 AND data_hora_final IS NOT NULL AND id_categoria_parada_motivo = 3"
                      " AND operador = 'OPERADOR1'"),
              1);
    EXPECT_EQ(paradas(), 1);
}

// An idle time without an active order (no box of today at this station) records and shows
// nothing. A key press, a box confirmed and a line change each start the idle time over.
TEST_F(ParadasTest, WithoutAnActiveOrderNothingAndActivityStartsTheIdleTimeOver)
{
    auto& p = abreComParadas();
    prompts.clear();
    agora += 30s;
    p.TimerOcioso->verifica();
    EXPECT_FALSE(p.isVisible());
    EXPECT_EQ(paradas(), 0);
    EXPECT_TRUE(prompts.prompts().empty());

    caixaDeHoje();
    const std::vector<std::pair<const char*, std::function<void()>>> atividades{
        {"key", [&] { test::pressKey(tela->Label14, Qt::Key_Shift); }},
        {"box", [&] { tela->AtividadeEstacao(); }},
        {"line", [&] { tela->paradaAtualizaLinha(); }}};
    for (const auto& [nome, atividade] : atividades) {
        agora += 29s;
        atividade();
        agora += 29s;
        p.TimerOcioso->verifica();
        EXPECT_FALSE(p.isVisible()) << nome;
        EXPECT_EQ(paradas(), 0) << nome;
    }
    agora += 1s;
    naParada([&](Parada& f) { escolhe(f, 2, 3); });
    p.TimerOcioso->verifica();
    EXPECT_EQ(paradas(), 1);
}

// "&Logoff" ends the application only when the operator confirms. (Ending the test's own process is
// replaced by a record of the call.)
TEST_F(ParadasTest, LogoffEndsTheApplicationOnlyWhenConfirmed)
{
    auto& p = abreComParadas();
    int encerrou = 0;
    p.encerraAplicacao = [&] { ++encerrou; };
    prompts.clear();
    prompts.answerQuestion(false);
    p.B_Logoff->click();
    EXPECT_EQ(encerrou, 0);
    prompts.answerQuestion(true);
    p.B_Logoff->click();
    EXPECT_EQ(encerrou, 1);
    EXPECT_EQ(prompts.texts(Kind::Question), std::vector<std::string>(2, "Confirma o Logoff da Aplicação?"));
}

// A confirmed logoff closes the station (the screen waits for its label runs) and leaves the
// logoff's exit code (10) for the host, which tells the kiosk that the operator left on purpose,
// apart from a closed station (0) and a failure.
TEST_F(ParadasTest, AConfirmedLogoffClosesTheStationWithTheLogoffExitCode)
{
    auto& p = abreComParadas();
    qApp->setProperty(saida::kPropriedadeCodigo, QVariant());
    QPointer<QWidget> tela(p.parentWidget());
    prompts.answerQuestion(true);
    p.B_Logoff->click();
    EXPECT_TRUE(test::waitUntil([&] { return !tela || !tela->isVisible(); }, 10000)) << "the screen closes";
    EXPECT_EQ(qApp->property(saida::kPropriedadeCodigo).toInt(), saida::kLogoff);
    qApp->setProperty(saida::kPropriedadeCodigo, QVariant());
}

// The chronometer's text.
TEST(CronometroParadaTest, HoursMinutesAndSeconds)
{
    for (const auto& [segundos, texto] : std::vector<std::pair<long, const char*>>{
             {0, "00:00:00"}, {59, "00:00:59"}, {61, "00:01:01"}, {7322, "02:02:02"}, {-5, "00:00:00"}})
        EXPECT_EQ(Parada::cronometro(std::chrono::seconds(segundos)), texto) << segundos;
}

// The idle action may end what owns the detector (a logoff from the stop form): the detector is
// gone when the action returns, and nothing touches it afterwards.
TEST(DetectorOciosidadeTest, AnActionThatEndsTheDetectorLeavesNothingBehind)
{
    auto agora = std::chrono::steady_clock::now();
    auto* detector = new production::DetectorOciosidade;
    detector->setRelogio([&] { return agora; });
    int vezes = 0;
    detector->instala([&] {
        ++vezes;
        delete detector;
    });
    agora += 31s;
    detector->verifica();
    EXPECT_EQ(vezes, 1);
}

}  // namespace

namespace {

using namespace zelor;
using namespace std::chrono_literals;
using Parada = production::TF_ControleParadaProducao;

class ParadasAbertasTest : public ParadasTest {};

// Every stop left open is resumed at the start, the oldest first, each until its reason is given.
TEST_F(ParadasAbertasTest, EveryStopLeftOpenIsResumedTheOldestFirst)
{
    caixaDeHoje();
    sql("INSERT INTO zelor_pcp.controle_parada_producao (id_controle_parada_producao, id_linha_producao, id_tabela_pcp,"
        " estacao_trabalho, data_hora_inicio, operador, origem_parada) VALUES"
        " (78, 1, 1001, 'ESTACAO01', localtimestamp(0) - interval '1 hour', 'OPERADOR2', 1),"
        " (77, 1, 1001, 'ESTACAO01', localtimestamp(0) - interval '3 hours', 'OPERADOR2', 1)");
    std::vector<double> mostradas;
    naParada([&](Parada& primeira) {
        mostradas.push_back(primeira.idParada);
        escolhe(primeira, 2, 3);
        test::onNextModal([&](QWidget* w) {
            auto* segunda = qobject_cast<Parada*>(w);
            ASSERT_TRUE(segunda);
            mostradas.push_back(segunda->idParada);
            escolhe(*segunda, 2, 3);
            segunda->B_Sair->click();
        });
    });
    abreComParadas();
    EXPECT_EQ(mostradas, (std::vector<double>{77, 78}));
    EXPECT_EQ(paradas("data_hora_final IS NOT NULL AND id_categoria_parada_motivo = 3 AND operador = 'OPERADOR1'"), 2);
    EXPECT_EQ(paradas("data_hora_final IS NULL"), 0);
}

// A stop recorded whose row cannot be read back for the form's captions is shown all the same,
// and gets its reason: it is never left open behind the operator's back with an insertion error.
TEST_F(ParadasAbertasTest, AStopRecordedAndNotReadBackIsShownAndEnded)
{
    caixaDeHoje();
    auto& p = abreComParadas();
    sql("REVOKE SELECT ON zelor_pcp.parametro_balanca FROM zelor_user");
    prompts.clear();
    bool mostrada = false;
    naParada([&](Parada& f) {
        mostrada = true;
        EXPECT_EQ(f.lblEstacaoTrabalho->text(), "ESTACAO01");
        escolhe(f, 2, 3);
    });
    QTest::keyClick(tela, Qt::Key_F12);
    EXPECT_TRUE(mostrada);
    EXPECT_FALSE(p.isVisible());
    EXPECT_TRUE(prompts.texts(Kind::Box).empty()) << prompts.texts(Kind::Box).front();
    EXPECT_EQ(paradas("data_hora_final IS NOT NULL AND id_categoria_parada_motivo = 3"), 1);
    EXPECT_EQ(paradas("data_hora_final IS NULL"), 0);
}

// Categories that cannot be read when the form shows: the error is shown once (not at every
// tick), nothing escapes from the showing, and the form stays usable: the logoff leaves it.
TEST_F(ParadasAbertasTest, CategoriesThatFailWhenTheFormShowsAreReportedOnce)
{
    caixaDeHoje();
    auto& p = abreComParadas();
    int encerrou = 0;
    p.encerraAplicacao = [&] { ++encerrou; };
    sql("ALTER TABLE zelor_pcp.categoria_parada RENAME TO categoria_parada_fora");
    std::size_t errosMostrando = 0;
    naParada([&](Parada& f) {
        test::waitUntil([] { return false; }, 2500);  // two chronometer ticks
        errosMostrando = erros.size();
        EXPECT_EQ(f.lblCronometro->text().left(5), "00:00") << "the chronometer runs";
        prompts.answerQuestion(true);
        f.B_Logoff->click();
    });
    QTest::keyClick(tela, Qt::Key_F12);
    EXPECT_EQ(errosMostrando, 1u);
    EXPECT_FALSE(p.isVisible());
    EXPECT_EQ(encerrou, 1);
}

}  // namespace
