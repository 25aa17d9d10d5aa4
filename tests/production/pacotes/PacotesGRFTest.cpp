// Graphic packages: the port file and its dialog, the packages of the order's layouts checked,
// their files sent byte for byte to the printer port and logged, and the failures per file.
#include "production/TelaProducao.h"

#include "core/PastaPrivada.h"
#include "db/U_ZELOR.h"
#include "labels/ArquivoImpressao.h"
#include "labels/DestinoArquivo.h"
#include "production/pacotes/TF_ImpressaoEtiquetaInternaGRF.h"
#include "production/pacotes/TF_ImpressaoEtiquetaInternaGRF_Enviar.h"
#include "production/pacotes/TF_PortaImpressao.h"
#include "support/ImpressoraRede.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

using namespace zelor;
using test::TelaProducaoTest;
using Pacotes = production::TF_ImpressaoEtiquetaInternaGRF;
using Envio = production::TF_ImpressaoEtiquetaInternaGRF_Enviar;

// Two lines of a graphic as a printer's download command, with bytes beyond ASCII and line ends.
const std::string kLogo = "~DGR:LOGO.GRF,00004,002,\r\nFF00\r\n00FF\r\n";
const std::string kMarca = "~DGR:MARCA.GRF,00002,001,\nA5\n";
const std::string kSif = "~DGR:SIF.GRF,00002,001,\n5A\xc3\xa7\n";

// A printer port that holds the station's writer until the test lets it through: a named pipe,
// whose opening for writing waits for a reader. Once released (or, so that a station that waits
// for it cannot hang the test, after a long safety time) a reader of its own keeps every byte
// written to it, by any number of openings.
class PortaRetida {
public:
    // A file destination of the label folder under that name.
    explicit PortaRetida(const std::string& nome) : nome_(nome), caminho_(labels::CaminhoArquivoDestino(nome).string())
    {
        pronta_ = PastaPrivada(labels::ArquivoImpressao::Pasta().filename().string()).has_value() &&
                  ::mkfifo(caminho_.c_str(), 0600) == 0;
        leitor_ = std::thread([this] {
            {
                std::unique_lock lock(mutex_);
                liberada_.wait_for(lock, std::chrono::seconds(8), [this] { return liberar_; });
            }
            // Without waiting for a writer, so that the reader always ends when told.
            const int fd = ::open(caminho_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd < 0) return;
            // Reads until told to stop; between two openings of the writer a read finds nothing.
            char bloco[512];
            while (!parar_) {
                const ssize_t n = ::read(fd, bloco, sizeof bloco);
                if (n > 0) {
                    std::lock_guard lock(mutex_);
                    recebido_.append(bloco, static_cast<std::size_t>(n));
                } else {
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                }
            }
            ::close(fd);
        });
    }
    ~PortaRetida()
    {
        libera();
        parar_ = true;
        leitor_.join();
        ::unlink(caminho_.c_str());
    }
    PortaRetida(const PortaRetida&) = delete;
    PortaRetida& operator=(const PortaRetida&) = delete;

    bool pronta() const { return pronta_; }
    QString porta() const { return QString::fromStdString(nome_); }
    void libera()
    {
        std::lock_guard lock(mutex_);
        liberar_ = true;
        liberada_.notify_all();
    }
    std::string recebido() const
    {
        std::lock_guard lock(mutex_);
        return recebido_;
    }

private:
    std::string nome_;
    std::string caminho_;
    bool pronta_ = false;
    mutable std::mutex mutex_;
    std::condition_variable liberada_;
    bool liberar_ = false;
    std::atomic<bool> parar_{false};
    std::string recebido_;
    std::thread leitor_;
};

class PacotesGRFTest : public TelaProducaoTest {
protected:
    void SetUp() override
    {
        qputenv("XDG_CONFIG_HOME", configuracao.path().toUtf8());
        sql("INSERT INTO zelor_pcp.pacote_grf (id_pacote_grf, descricao) VALUES (1, 'Logotipos'), (2, 'Selos'), (3, 'Vazio')");
        sql("INSERT INTO zelor_pcp.arquivos_grf (id_arquivos_grf, id_pacote_grf, nome_arquivo, arquivo) VALUES"
            " (11, 1, 'LOGO.GRF', E'" + escapa(kLogo) + "'), (12, 1, 'MARCA.GRF', E'" + escapa(kMarca) + "'),"
            " (21, 2, 'SIF.GRF', E'" + escapa(kSif) + "')");
        // The order's layout 1 uses the seals.
        sql("INSERT INTO zelor_ven.layout_exp_grf (id_layout_exp, id_pacote_grf) VALUES (1, 2)");
    }
    void TearDown() override
    {
        qunsetenv("XDG_CONFIG_HOME");
        TelaProducaoTest::TearDown();
    }
    static std::string escapa(const std::string& s)
    {
        std::string out;
        for (char c : s) out += c == '\r' ? std::string("\\r") : c == '\n' ? std::string("\\n") : c == '\'' ? std::string("''") : std::string(1, c);
        return out;
    }
    std::vector<std::string> caixas(test::RecordingOperatorPrompts::BoxKind tipo)
    {
        std::vector<std::string> out;
        for (const auto& p : prompts.prompts())
            if (p.kind == Kind::Box && p.boxKind == tipo) out.push_back(p.text);
        return out;
    }
    int enviados(const std::string& condicao = "TRUE")
    {
        return std::stoi(valor("SELECT count(*) FROM zelor_pcp.arquivos_grf_impressao WHERE " + condicao));
    }
    // The send form for the packages given, as "&Arquivos" fills key 1.
    void paraEnvio(Envio& envio, std::initializer_list<int> pacotes, const QString& porta)
    {
        U_ZELOR::LimpaClausulaIn(1);
        for (int p : pacotes) U_ZELOR::InsereClausulaIn(1, db::Variant(p));
        ASSERT_TRUE(envio.abreArquivos());
        envio.sPorta = porta;
    }

    // From the screen: the send form of the logos (two files) for a port that holds them, shown.
    void paraPortaRetida(Envio& envio, const PortaRetida& porta)
    {
        abre();
        ASSERT_TRUE(porta.pronta());
        paraEnvio(envio, {1}, porta.porta());
        envio.show();
        prompts.clear();
    }

    // Waits until the sending started by "&Enviar" ended (the button is back).
    static bool termina(Envio& envio) { return test::waitUntil([&] { return envio.B_Enviar->isEnabled(); }, 10000); }

    // A temporary list as the station's own session sees it (the lists are private to a session).
    static std::string clausula(int chave)
    {
        db::Query q;
        q.setSql("SELECT COALESCE(string_agg(numero::text, ',' ORDER BY numero), '') FROM zelor.clausula_in WHERE chave = " +
                 std::to_string(chave));
        q.open();
        return q.result().value(0, 0).toString();
    }

    QTemporaryDir configuracao;
    test::ImpressoraRede impressora;
};

// The port file: "[PORTA] " and the port; a first line shorter than eight characters gives an
// empty port; no file, no port. The dialog refuses no port and writes the one chosen.
TEST_F(PacotesGRFTest, ThePortFileAndItsDialog)
{
    abre();
    EXPECT_FALSE(production::lePortaImpressao().has_value());
    const QString arquivo = QString::fromStdString(production::arquivoPortaImpressao().string());
    EXPECT_TRUE(arquivo.startsWith(configuracao.path())) << arquivo.toStdString();
    struct Caso {
        const char* conteudo;
        const char* porta;
    };
    for (const Caso& c : {Caso{"[PORTA] LPT1\n", "LPT1"}, Caso{"[PORTA]   COM2  \r\nresto\n", "COM2"}, Caso{"[PORT]\n", ""},
                          Caso{"", ""}}) {
        QDir().mkpath(QFileInfo(arquivo).path());
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.conteudo);
        f.close();
        EXPECT_EQ(production::lePortaImpressao().value_or("<none>"), c.porta) << c.conteudo;
    }

    prompts.clear();
    production::TF_PortaImpressao dialogo;
    dialogo.show();
    EXPECT_EQ(dialogo.cmbPorta->currentText(), "") << "the port of the file is shown";
    dialogo.cmbPorta->setCurrentText("");
    dialogo.B_OK->click();
    EXPECT_TRUE(dialogo.isVisible());
    EXPECT_EQ(caixas(test::RecordingOperatorPrompts::BoxKind::Error), std::vector<std::string>{"A porta de impressão não foi selecionada!"});
    dialogo.cmbPorta->setCurrentText("TSPRN");
    dialogo.B_OK->click();
    EXPECT_FALSE(dialogo.isVisible());
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "[PORTA] TSPRN\n");
    production::TF_PortaImpressao outro;
    outro.show();
    EXPECT_EQ(outro.cmbPorta->currentText(), "TSPRN");
}

// From the screen: the package of the order's layout comes checked; the files of the packages
// checked reach the printer byte for byte, each logged with the operator, station and port.
TEST_F(PacotesGRFTest, TheCheckedPackagesFilesReachThePrinterByteForByteAndAreLogged)
{
    auto& t = abre();
    produz("1001");
    ASSERT_TRUE(t.Q_GRF.isOpen());
    production::gravaPortaImpressao(QString::fromStdString(impressora.destino()));
    prompts.clear();
    bool pacotesVistos = false, envioVisto = false;
    test::onNextModal([&](QWidget* w) {
        auto* p = qobject_cast<Pacotes*>(w);
        ASSERT_TRUE(p);
        pacotesVistos = true;
        ASSERT_EQ(p->gradePacotes->rowCount(), 3);
        EXPECT_FALSE(p->selecionado(0));
        EXPECT_TRUE(p->selecionado(1)) << "the seals of the order's layout";
        EXPECT_FALSE(p->selecionado(2));
        ASSERT_GE(p->gradeLayouts->rowCount(), 1);
        EXPECT_EQ(p->gradeLayouts->item(0, 0)->text(), "1");
        EXPECT_TRUE(p->B_Arquivos->isEnabled());
        // The grid's buttons.
        p->B_InverterSelecao->click();
        EXPECT_TRUE(p->selecionado(0) && !p->selecionado(1) && p->selecionado(2));
        p->B_DesmarcarTodos->click();
        EXPECT_TRUE(!p->selecionado(0) && !p->selecionado(1) && !p->selecionado(2));
        p->B_SelecionarTodos->click();
        EXPECT_TRUE(p->selecionado(0) && p->selecionado(1) && p->selecionado(2));
        p->seleciona(2, false);
        test::onNextModal([&](QWidget* w2) {
            auto* e = qobject_cast<Envio*>(w2);
            ASSERT_TRUE(e);
            envioVisto = true;
            EXPECT_EQ(e->sPorta.toStdString(), impressora.destino());
            ASSERT_EQ(e->grade->rowCount(), 3);
            e->B_Enviar->click();
            ASSERT_TRUE(termina(*e));
            for (int r = 0; r < 3; ++r) {
                EXPECT_EQ(e->grade->item(r, Envio::STATUS)->text(), "Enviado com sucesso!");
                EXPECT_EQ(e->grade->item(r, Envio::SELECIONADO)->checkState(), Qt::Unchecked);
            }
            EXPECT_EQ(e->Memo1->toPlainText(), "SUCESSO: Arquivo LOGO.GRF OK!\nSUCESSO: Arquivo MARCA.GRF OK!\nSUCESSO: Arquivo SIF.GRF OK!");
            e->close();
        });
        p->B_Arquivos->click();
        p->B_Sair->click();
    });
    ui::guarded([&] { t.btnCarregarGRFClick(); });
    EXPECT_TRUE(pacotesVistos);
    EXPECT_TRUE(envioVisto);
    EXPECT_TRUE(test::waitUntil([&] { return impressora.recebido.size() >= static_cast<qsizetype>(kLogo.size() + kMarca.size() + kSif.size()); }));
    EXPECT_EQ(impressora.recebido.toStdString(), kLogo + kMarca + kSif);
    EXPECT_EQ(caixas(test::RecordingOperatorPrompts::BoxKind::Information), std::vector<std::string>{"Procedimento de Envio concluído!"});
    EXPECT_EQ(enviados("usuario_impressao = 'OPERADOR1' AND estacao_trabalho = 'ESTACAO01' AND porta_impressao = '" +
                       impressora.destino() + "' AND data_impressao IS NOT NULL"),
              3);
    EXPECT_EQ(enviados("id_arquivos_grf = 21 AND nome_arquivo = 'SIF.GRF' AND descricao_pacote = 'Selos'"), 1);
    EXPECT_EQ(clausula(99), "") << "leaving clears the order's layouts";
    EXPECT_EQ(clausula(1), "1,2") << "the packages sent";
    EXPECT_TRUE(erros.empty()) << erros.front();
}

// Each file fails on its own: the port GENERIC is refused per file, an unreachable port denies
// access; failures are counted, kept checked, shown in their row and not logged. Empty choices
// stop before anything is sent.
TEST_F(PacotesGRFTest, FailuresPerFileAndEmptyChoices)
{
    abre();
    using BoxKind = test::RecordingOperatorPrompts::BoxKind;
    {
        prompts.clear();
        Envio envio;
        paraEnvio(envio, {1}, "GENERIC");
        envio.B_EnviarClick();
        EXPECT_EQ(caixas(BoxKind::Error), std::vector<std::string>(2, "Porta inválida! (GENERIC)"));
        EXPECT_EQ(caixas(BoxKind::Warning),
                  std::vector<std::string>{"Procedimento de Envio concluído com falhas, verifique e tente novamente!"});
        EXPECT_EQ(envio.Memo1->toPlainText(),
                  "FALHA: Porta inválida! (GENERIC). Arquivo LOGO.GRF\nFALHA: Porta inválida! (GENERIC). Arquivo MARCA.GRF");
        EXPECT_EQ(envio.grade->item(0, Envio::STATUS)->text(), "Falhou");
        EXPECT_EQ(envio.grade->item(0, Envio::SELECIONADO)->checkState(), Qt::Checked);
    }
    {
        prompts.clear();
        Envio envio;
        paraEnvio(envio, {2}, "tcp://127.0.0.1:1");
        envio.B_EnviarClick();
        ASSERT_TRUE(termina(envio));
        EXPECT_EQ(envio.Memo1->toPlainText(), "FALHA: Acesso Negado. Arquivo SIF.GRF");
        EXPECT_EQ(envio.grade->item(0, Envio::STATUS)->text(), "Falhou");
        // Nothing checked: nothing sent.
        prompts.clear();
        envio.grade->item(0, Envio::SELECIONADO)->setCheckState(Qt::Unchecked);
        envio.B_EnviarClick();
        EXPECT_EQ(caixas(BoxKind::Warning), std::vector<std::string>{"É Necessário selecionar ao menos um arquivo!"});
    }
    EXPECT_EQ(enviados(), 0);

    // The package form: no port file, then a package without files.
    Pacotes pacotes;
    pacotes.show();
    prompts.clear();
    pacotes.B_DesmarcarTodos->click();
    pacotes.seleciona(2, true);
    pacotes.B_ArquivosClick();
    EXPECT_EQ(caixas(BoxKind::Error), std::vector<std::string>{"A porta de impressão não foi selecionada!"});
    production::gravaPortaImpressao("LPT1");
    prompts.clear();
    pacotes.B_ArquivosClick();
    EXPECT_EQ(caixas(BoxKind::Warning), std::vector<std::string>{"É Necessário selecionar ao menos um pacote com arquivo!"});
    EXPECT_EQ(clausula(1), "3");
}

// A file that reached the printer is not sent again when its record fails: its row says it was
// sent and that the record was not written. A file without content sends nothing and fails.
TEST_F(PacotesGRFTest, AFileSentIsNotSentAgainWhenItsRecordFailsAndAnEmptyOneFails)
{
    abre();
    sql("UPDATE zelor_pcp.arquivos_grf SET arquivo = NULL WHERE id_arquivos_grf = 12");
    sql("REVOKE INSERT ON zelor_pcp.arquivos_grf_impressao FROM zelor_user");
    Envio envio;
    paraEnvio(envio, {1}, QString::fromStdString(impressora.destino()));
    envio.B_EnviarClick();
    ASSERT_TRUE(termina(envio));
    ASSERT_TRUE(test::waitUntil([&] { return impressora.recebido.size() >= static_cast<qsizetype>(kLogo.size()); }, 5000));
    EXPECT_EQ(envio.grade->item(0, Envio::STATUS)->text(), "Enviado; registro do envio não gravado");
    EXPECT_EQ(envio.grade->item(0, Envio::SELECIONADO)->checkState(), Qt::Unchecked) << "not to be sent again";
    EXPECT_EQ(envio.grade->item(1, Envio::STATUS)->text(), "Falhou");
    EXPECT_EQ(envio.grade->item(1, Envio::SELECIONADO)->checkState(), Qt::Checked);
    const QStringList linhas = envio.Memo1->toPlainText().split('\n');
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_TRUE(linhas[0].startsWith("ENVIADO: Arquivo LOGO.GRF enviado à impressora, mas o registro do envio falhou: "))
        << linhas[0].toStdString();
    EXPECT_EQ(linhas[1], "FALHA: O arquivo MARCA.GRF não tem conteúdo no banco de dados. Arquivo MARCA.GRF");

    // Sending again sends only what is still checked: the empty file, which fails again.
    envio.B_EnviarClick();
    ASSERT_TRUE(termina(envio));
    test::waitUntil([] { return false; }, 300);
    EXPECT_EQ(impressora.recebido, QByteArray::fromStdString(kLogo)) << "the logo went once, the empty file never";
    EXPECT_EQ(enviados(), 0);
}

// "&Enviar" returns while the port still holds the first file: the form takes its timer's ticks
// and shows no outcome yet, and the button is off. Once the port takes the bytes, both files
// reach it byte for byte, each is logged and recorded, and the summary is shown.
TEST_F(PacotesGRFTest, SendingDoesNotWaitForThePortAndEachFileIsLoggedWhenItArrives)
{
    PortaRetida porta("impressora-grf-" + std::to_string(::getpid()));
    Envio envio;
    paraPortaRetida(envio, porta);
    int tiques = 0;
    QTimer relogio;
    QObject::connect(&relogio, &QTimer::timeout, [&] { ++tiques; });
    relogio.start(10);

    QTest::mouseClick(envio.B_Enviar, Qt::LeftButton);
    EXPECT_TRUE(porta.recebido().empty()) << "the click returned before the port took anything";
    EXPECT_FALSE(envio.B_Enviar->isEnabled()) << "no second sending while one is under way";
    EXPECT_TRUE(test::waitUntil([&] { return tiques >= 5; }, 3000)) << "the form's thread goes on meanwhile";
    EXPECT_EQ(envio.grade->item(0, Envio::STATUS)->text(), "");
    EXPECT_EQ(envio.Memo1->toPlainText(), "");
    EXPECT_EQ(enviados(), 0);

    porta.libera();
    ASSERT_TRUE(termina(envio));
    EXPECT_TRUE(test::waitUntil([&] { return porta.recebido().size() >= kLogo.size() + kMarca.size(); }, 5000));
    EXPECT_EQ(porta.recebido(), kLogo + kMarca);
    EXPECT_EQ(envio.Memo1->toPlainText(), "SUCESSO: Arquivo LOGO.GRF OK!\nSUCESSO: Arquivo MARCA.GRF OK!");
    for (int r = 0; r < 2; ++r) {
        EXPECT_EQ(envio.grade->item(r, Envio::STATUS)->text(), "Enviado com sucesso!");
        EXPECT_EQ(envio.grade->item(r, Envio::SELECIONADO)->checkState(), Qt::Unchecked);
    }
    EXPECT_EQ(enviados("porta_impressao = '" + porta.porta().toStdString() + "'"), 2);
    EXPECT_EQ(caixas(test::RecordingOperatorPrompts::BoxKind::Information), std::vector<std::string>{"Procedimento de Envio concluído!"});
    EXPECT_TRUE(erros.empty()) << erros.front();
}

// "&Sair" while the first of two files is held at the port: the form says it waits and stays
// open; once the port takes that file, it is logged and recorded, the form closes, and the
// second file is left unsent and checked, with no summary.
TEST_F(PacotesGRFTest, ClosingWhileAFileIsOnItsWayWaitsForThatFileAndSendsNoMore)
{
    PortaRetida porta("impressora-grf-" + std::to_string(::getpid()));
    Envio envio;
    paraPortaRetida(envio, porta);

    QTest::mouseClick(envio.B_Enviar, Qt::LeftButton);
    QTest::mouseClick(envio.B_Sair, Qt::LeftButton);
    EXPECT_TRUE(envio.isVisible()) << "the form waits for the file on its way";
    EXPECT_EQ(envio.Memo1->toPlainText(),
              "Aguarde: o arquivo LOGO.GRF ainda está sendo enviado. A tela fecha quando o envio terminar.");

    porta.libera();
    ASSERT_TRUE(test::waitUntil([&] { return !envio.isVisible(); }, 10000));
    EXPECT_TRUE(test::waitUntil([&] { return porta.recebido().size() >= kLogo.size(); }, 5000));
    test::waitUntil([] { return false; }, 300);
    EXPECT_EQ(porta.recebido(), kLogo) << "the second file is not sent";
    EXPECT_EQ(envio.grade->item(0, Envio::STATUS)->text(), "Enviado com sucesso!");
    EXPECT_EQ(envio.grade->item(1, Envio::STATUS)->text(), "");
    EXPECT_EQ(envio.grade->item(1, Envio::SELECIONADO)->checkState(), Qt::Checked);
    EXPECT_EQ(enviados(), 1);
    EXPECT_EQ(enviados("nome_arquivo = 'LOGO.GRF'"), 1);
    EXPECT_TRUE(caixas(test::RecordingOperatorPrompts::BoxKind::Information).empty());
    EXPECT_TRUE(caixas(test::RecordingOperatorPrompts::BoxKind::Warning).empty());
    EXPECT_TRUE(erros.empty()) << erros.front();
}

}  // namespace
