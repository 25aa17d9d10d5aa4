// The workstation's scales on the screen: the list of their ports, the connection to the item in
// use, the scale choice, the messages of serial and network scales and the scale file, each
// turned into weights by the readers and applied to the weighing panel.
#include "production/tela/TF_ImpressaoEtiquetas.h"

#include "core/EAbort.h"
#include "core/FormatSettings.h"
#include "core/Traducao.h"
#include "db/ConsultasNomeadas.h"
#include "db/U_ZELOR.h"
#include "devices/DeteccaoPortaSerial.h"
#include "devices/PortasDispositivos.h"
#include "devices/TBalanca.h"
#include "ui/Guarded.h"
#include "ui/Lampada.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSerialPort>
#include <QSignalBlocker>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace zelor::production {

namespace {

// The workstation's distinct scale connections, numbered from 0 with the same key and order as
// INDICE of the scale items (qryBalanca): the serial port, or host and TCP port without one.
const char* const kSqlListaBalanca = R"(SELECT /*PRG# 4902*/ X.PORTA, X.ID_PARAMETRO_BALANCA_ITEM,
       DENSE_RANK() OVER (ORDER BY X.PORTA, X.IP_PORTA, X.CHAVE_REDE) - 1 INDICE
  FROM (SELECT PBI.PORTA, PBI.IP_PORTA, CASE WHEN PBI.PORTA IS NULL THEN PBI.IP || ':' || PBI.IP_PORTA END CHAVE_REDE,
               MIN(PBI.ID_PARAMETRO_BALANCA_ITEM) ID_PARAMETRO_BALANCA_ITEM
          FROM ZELOR_PCP.PARAMETRO_BALANCA_ITEM PBI
          JOIN ZELOR_PCP.PARAMETRO_BALANCA PB ON PB.ID_PARAMETRO_BALANCA = PBI.ID_PARAMETRO_BALANCA
         WHERE PB.ESTACAO = :NOME_ESTACAO AND PB.CODIGO_EMPRESA = :CODIGO_EMPRESA
         GROUP BY PBI.PORTA, PBI.IP_PORTA, CASE WHEN PBI.PORTA IS NULL THEN PBI.IP || ':' || PBI.IP_PORTA END) X
 ORDER BY INDICE)";

std::string caractere(std::int32_t codigo)
{
    return codigo > 0 && codigo < 256 ? std::string(1, static_cast<char>(codigo)) : std::string();
}

std::string_view aparado(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n')) s.remove_suffix(1);
    return s;
}

// How long a scale that sends by itself may stay silent before its reading counts as lost: the
// setting ZELOR_SILENCIO_BALANCA_MS (milliseconds), 3 s without it; the generic routine's wait
// before it reads a message comes on top.
int silencioMaximoBalanca(const devices::TParametrizacaoPeriferico& p)
{
    bool ok = false;
    int ms = qEnvironmentVariableIntValue("ZELOR_SILENCIO_BALANCA_MS", &ok);
    if (!ok || ms <= 0) ms = 3000;
    if (p.TipoRotinaBalanca == "G" && p.TempoEspera > 0) ms += std::min(p.TempoEspera, 2000);
    return ms;
}

// Named so that the checks over every statement of the station find them.
const db::ConsultasNomeadas kConsultas("pesagem/Balancas", {
    {"kSqlListaBalanca", kSqlListaBalanca}});

}  // namespace

// ---------------------------------------------------------------------------------------------
// The scale list and the connection.

void TF_ImpressaoEtiquetas::CriaListaBalancas()
{
    auto& e = estado;
    if (!e.FListaDeBalanca.empty()) return;
    Q_ListaBalanca.setSql(kSqlListaBalanca);
    Q_ListaBalanca.setText("NOME_ESTACAO", U_ZELOR::BuscaNomeTerminal());
    Q_ListaBalanca.setInteger("CODIGO_EMPRESA", empresaLinha());
    Q_ListaBalanca.open();
    for (int r = 0; r < Q_ListaBalanca.rowCount(); ++r) {
        const int item = static_cast<int>(Q_ListaBalanca.result().value(r, "ID_PARAMETRO_BALANCA_ITEM").toInteger().value_or(0));
        // Each entry's own settings; the settings of the item in use stay as they are.
        const auto p = devices::BuscaParametrizacaoPeriferico(empresaLinha(), U_ZELOR::BuscaNomeTerminal(), item);
        std::unique_ptr<devices::DispositivoSerial> dispositivo;
        // A network connection keeps its place in the list; the screen's network client serves it.
        if (p.balancaComunicacao == "S") {
            dispositivo = std::make_unique<devices::DispositivoSerial>(caractere(p.CaracterInicio), caractere(p.CaracterFim), true);
            devices::DispositivoSerial* d = dispositivo.get();
            connect(d, &devices::DispositivoSerial::pacote, this, [this, d](const QByteArray& pacote) {
                // Only the port of the scale in use reaches the readers.
                if (d != ComPortBalanca) return;
                ui::guarded([&] {
                    balancaFalou();
                    ComDataPacketBalancaPacket(pacote);
                });
            });
            connect(d, &devices::DispositivoSerial::desconectado, this, [this, d](const QString& mensagem) {
                if (d == ComPortBalanca) ui::guarded([&] { balancaDesconectada(mensagem); });
            });
        }
        e.FListaDeBalanca.push_back(std::move(dispositivo));
    }
}

devices::DispositivoSerial* TF_ImpressaoEtiquetas::portaBalancaEscolhida() const
{
    const auto indice = qryBalanca.isOpen() && !qryBalanca.isEmpty() ? qryBalanca.field("INDICE").toInteger() : std::nullopt;
    if (!indice || *indice < 0 || static_cast<std::size_t>(*indice) >= estado.FListaDeBalanca.size()) return nullptr;
    return estado.FListaDeBalanca[static_cast<std::size_t>(*indice)].get();
}

bool TF_ImpressaoEtiquetas::balancaSerialConectada() const
{
    const devices::DispositivoSerial* porta = portaBalancaEscolhida();
    return estado.parametroPeriferico.balancaComunicacao == "S" && porta && porta == ComPortBalanca && porta->conectado();
}

void TF_ImpressaoEtiquetas::ConectaBalanca()
{
    auto& p = estado.parametroPeriferico;
    // A search still under way on the scale used so far belongs to its settings: it ends here.
    if (ComPortBalanca) ComPortBalanca->cancelaDeteccao();
    if (p.balancaComunicacao == "S") {
        devices::FechaPorta(*ssClientBalanca);
        ComPortBalanca = portaBalancaEscolhida();
        if (!ComPortBalanca) return;  // a workstation's list without this port: nothing to open
        ComPortBalanca->defineDelimitadores(caractere(p.CaracterInicio), caractere(p.CaracterFim));
        if (ComPortBalanca->conectado()) ComPortBalanca->fecha();
        ComPortBalanca->abreBalanca(p);
        p.id_parametro_balanca_item = qryBalanca.field("ID_PARAMETRO_BALANCA_ITEM");
        if (p.detectar_porta_serial == 1) detectaPortaBalanca();
    } else if (p.balancaComunicacao == "I" && ssClientBalanca->state() == QAbstractSocket::UnconnectedState) {
        if (ComPortBalanca) ComPortBalanca->fecha();
        devices::AbrePortaBalanca(*ssClientBalanca, p);
        devices::VigiaConexaoBalanca(*ssClientBalanca, p);
    }
    Timer1Timer();
}

void TF_ImpressaoEtiquetas::detectaPortaBalanca()
{
    devices::DispositivoSerial* d = ComPortBalanca;
    const double item = estado.parametroPeriferico.id_parametro_balanca_item.toDouble().value_or(0);
    auto& deteccao = d->detectaPorta(QString::fromStdString(estado.parametroPeriferico.PortaComunicacao));
    // The search runs on the port's signals and a timer while the screen goes on. Its outcome
    // belongs to the settings it started with: a new connection stops it, and settings loaded
    // for another scale item meanwhile are left alone.
    connect(&deteccao, &devices::DeteccaoPortaSerial::concluida, this, [this, d, item](const QString& encontrada) {
        const auto& p = estado.parametroPeriferico;
        if (d != ComPortBalanca || p.balancaComunicacao != "S" || p.id_parametro_balanca_item.toDouble().value_or(0) != item) return;
        ui::guarded([&] {
            Timer1Timer();
            devices::ConcluiDeteccaoPortaSerial(estado.parametroPeriferico, encontrada);
        });
    });
}

void TF_ImpressaoEtiquetas::balancaDesconectada(const QString& mensagem)
{
    // The weight goes before the warning: nothing of the lost scale can be confirmed meanwhile.
    leituraBalancaPerdida();
    Timer1Timer();
    limpaEstadoBalanca();
    operatorPrompts().messageBox(OperatorPrompts::BoxKind::Warning, mensagem.toStdString(), OperatorPrompts::BoxButtons::Ok);
}

// ---------------------------------------------------------------------------------------------
// A scale that sends by itself and stops: its last reading is not the box on it any more.

bool TF_ImpressaoEtiquetas::balancaEnviaSozinha() const
{
    const auto& p = estado.parametroPeriferico;
    return !p.TerminalSemPortaSerial && p.protocoloBalancaPrix != 1 && semArquivoBalanca() && !CheckBox5->isChecked();
}

void TF_ImpressaoEtiquetas::balancaFalou()
{
    if (!TimerSilencioBalanca) {
        TimerSilencioBalanca = new QTimer(this);
        TimerSilencioBalanca->setSingleShot(true);
        connect(TimerSilencioBalanca, &QTimer::timeout, this, [this] { ui::guarded([&] { leituraBalancaPerdida(); }); });
    }
    TimerSilencioBalanca->start(silencioMaximoBalanca(estado.parametroPeriferico));
}

void TF_ImpressaoEtiquetas::leituraBalancaPerdida()
{
    if (TimerSilencioBalanca) TimerSilencioBalanca->stop();
    // A message of the lost scale still waiting for the generic routine's time is not read.
    leituraAguardada_.reset();
    if (TimerEsperaBalanca) TimerEsperaBalanca->stop();
    if (!balancaEnviaSozinha()) return;
    mostraPesos(0, 0);
    estado.Peso_Gravar = 0;
    confirmacao(false);
    // Stability is judged again on readings that come after the loss only.
    estado.leitores.leituraPerdida();
    if (estado.objBalanca) estado.objBalanca->leituraPerdida();
}

// ---------------------------------------------------------------------------------------------
// The scale choice.

void TF_ImpressaoEtiquetas::ExibeComboBalanca()
{
    const bool semPorta = estado.parametroPeriferico.TerminalSemPortaSerial != 0;
    lblBalanca->setVisible(!semPorta);
    cmbBalanca->setVisible(!semPorta);
    if (semPorta) return;
    const bool umaSo = qryBalanca.rowCount() == 1;
    cmbBalanca->setEnabled(!umaSo);
    aparenciaCampo(cmbBalanca, !umaSo);
}

void TF_ImpressaoEtiquetas::cmbBalancaClick()
{
    auto& e = estado;
    // The port's packets wait while the scale changes, whatever happens.
    const QSignalBlocker pacotes(ComPortBalanca);
    if (cmbBalanca->currentIndex() >= 0) qryBalanca.setRow(cmbBalanca->currentIndex());
    const int item = static_cast<int>(qryBalanca.field("ID_PARAMETRO_BALANCA_ITEM").toInteger().value_or(0));
    e.parametroPeriferico = devices::BuscaParametrizacaoPeriferico(empresaLinha(), U_ZELOR::BuscaNomeTerminal(), item);
    if (e.parametroPeriferico.TerminalSemPortaSerial) return;
    if (e.parametroPeriferico.TipoRotinaBalanca == "G") devices::ConfiguraObjetoBalanca(*e.objBalanca, e.parametroPeriferico);
    ConectaBalanca();
    if (e.parametroPeriferico.protocoloBalancaPrix == 1 && !CheckBox5->isChecked() && !Edit2->text().trimmed().isEmpty()) {
        confirmacao(true);
        lblPesoBruto->setText(tr("Aguardando pesagem..."));
        lblPesoLiq->setText("0.000");
    } else {
        lblPesoBruto->setText("0.00");
        confirmacao(false);
    }
    ConfiguraPesoPadrao(false);
}

std::string TF_ImpressaoEtiquetas::modeloBalanca() const
{
    if (!qryBalanca.isOpen() || qryBalanca.isEmpty()) return {};
    std::string m(aparado(qryBalanca.field("NOME_MODELO_BALANCA").toString()));
    for (char& c : m)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return m;
}

// ---------------------------------------------------------------------------------------------
// Messages of the scale.

devices::EstadoPesagem TF_ImpressaoEtiquetas::estadoPesagem() const
{
    const auto& e = estado;
    devices::EstadoPesagem p;
    p.pesagemAtiva = e.pesagemAtiva;
    p.Nova_Pesagem = e.Nova_Pesagem;
    p.produtoAberto = detalhesAbertos();
    const QString banner = Label5->text().trimmed();
    p.bannerVazio = banner.isEmpty() || banner == "-";
    p.validaPesoMinimoMaximo = e.validaPesoMinimoMaximo;
    p.pesagemAutomatica = CheckBox2->isChecked();
    p.parametrizado = e.parametrizado;
    p.verifica_tara = e.verifica_tara;
    p.limite_peso = temDetalhes() ? detalhe("LIMITE_PESO").toDouble().value_or(0) : 0;
    p.p_tara = e.p_tara;
    p.taraAgregada = e.taraAgregada;
    p.vUtilizaEmbalagemPlastica = e.vUtilizaEmbalagemPlastica;
    return p;
}

void TF_ImpressaoEtiquetas::guardaEstadoPesagem(const devices::EstadoPesagem& p)
{
    estado.Nova_Pesagem = p.Nova_Pesagem;
}

double TF_ImpressaoEtiquetas::taraMostrada() const
{
    return StrToFloat(lblTara->text().toStdString()).value_or(0);
}

void TF_ImpressaoEtiquetas::mostraPesos(double bruto, double liquido, const char* mascara)
{
    lblPesoBruto->setText(QString::fromStdString(FormatFloat(mascara, bruto)));
    lblPesoLiq->setText(QString::fromStdString(FormatFloat(mascara, liquido)));
}

void TF_ImpressaoEtiquetas::confirmacao(bool ligada)
{
    LedConfirma->setAcesa(ligada);
    BitBtn3->setEnabled(ligada);
}

void TF_ImpressaoEtiquetas::aplicaLeitura(const devices::ResultadoLeitura& r)
{
    double liquido = r.pesoLiquido;
    if (r.atualizaTara) {
        // The net uses the tare as it stands after the refresh this reading asked for.
        Atualiza_Tara();
        liquido = (r.pesoBruto <= 0 ? 0.0 : r.pesoBruto) - taraMostrada();
    }
    if (r.mostraPesos) {
        mostraPesos(r.pesoBruto, liquido, r.mascara);
        estado.Peso_Gravar = liquido;
    }
    using Confirma = devices::ResultadoLeitura::Confirma;
    if (r.confirma == Confirma::Liga) confirmacao(true);
    else if (r.confirma == Confirma::Desliga) confirmacao(false);
    mostraEstadoBalanca(r);
    if (r.confirmacaoAutomatica) ConfirmaPesagemAutomatica();
}

// One message of the scale in use through its reader. The generic routine reads a message the
// configured time after it came: the wait runs on a timer, never on the user-interface thread, and
// a message that arrives meanwhile takes the place of the one waiting, so the screen never shows
// a reading older than one the scale has sent, and the newest is shown once the wait is over. A
// request-driven scale's answer confirms the box once its reading is applied.
void TF_ImpressaoEtiquetas::despachaLeitura(std::string_view mensagem, bool confirmaAoLer)
{
    auto& e = estado;
    const bool generica = e.parametroPeriferico.TipoRotinaBalanca == "G";
    if (generica && e.pesagemAtiva && e.parametroPeriferico.TempoEspera > 0) {
        if (!TimerEsperaBalanca) {
            TimerEsperaBalanca = new QTimer(this);
            TimerEsperaBalanca->setSingleShot(true);
            connect(TimerEsperaBalanca, &QTimer::timeout, this, [this] { ui::guarded([&] { leituraAguardada(); }); });
        }
        leituraAguardada_ = LeituraAguardada{std::string(mensagem), confirmaAoLer};
        if (!TimerEsperaBalanca->isActive()) TimerEsperaBalanca->start(std::min(e.parametroPeriferico.TempoEspera, 2000));
        return;
    }
    leLeitura(mensagem, confirmaAoLer);
}

void TF_ImpressaoEtiquetas::leituraAguardada()
{
    if (!leituraAguardada_) return;
    const LeituraAguardada leitura = std::move(*leituraAguardada_);
    leituraAguardada_.reset();
    leLeitura(leitura.mensagem, leitura.confirma);
}

void TF_ImpressaoEtiquetas::leLeitura(std::string_view mensagem, bool confirmaAoLer)
{
    auto& e = estado;
    const bool generica = e.parametroPeriferico.TipoRotinaBalanca == "G";
    auto p = estadoPesagem();
    const auto r = e.leitores.Leitura(mensagem, modeloBalanca(), e.parametroPeriferico, *e.objBalanca, p);
    guardaEstadoPesagem(p);
    if (!generica) {
        aplicaLeitura(r);
    } else {
        try {
            aplicaLeitura(r);
        } catch (const EAbort&) {
            throw;
        } catch (const std::exception& erro) {
            throw std::runtime_error(zelor::tr("Erro na Rotina de Pesagem Genérica. Erro:") + " " + erro.what());
        }
    }
    if (confirmaAoLer) BitBtn31ClickPacoteBalanca();
}

void TF_ImpressaoEtiquetas::ComDataPacketBalancaPacket(const QByteArray& pacote)
{
    AjustaSeparadoresDecimais();
    if (CheckBox5->isChecked() || !semArquivoBalanca()) return;
    // A request-driven scale answered: the confirm action records the box with this weight.
    despachaLeitura(std::string_view(pacote.constData(), static_cast<std::size_t>(pacote.size())),
                    estado.parametroPeriferico.protocoloBalancaPrix == 1);
}

void TF_ImpressaoEtiquetas::ssClientBalancaRead()
{
    const QByteArray recebido = ssClientBalanca->readAll();
    balancaFalou();
    if (CheckBox5->isChecked() || !semArquivoBalanca()) return;
    estado.objBalanca->UltimaLeituraBalanca = std::chrono::system_clock::now();
    const std::string mensagem =
        estado.objBalanca->geraStringLeitura(std::string_view(recebido.constData(), static_cast<std::size_t>(recebido.size())));
    if (aparado(mensagem).empty()) return;
    despachaLeitura(mensagem);
}

// ---------------------------------------------------------------------------------------------
// The scale file written by another program (automatic weighing switched on).

void TF_ImpressaoEtiquetas::Timer2Timer()
{
    const QString caminho = F_ImpressaoEtiquetasLogin.arquivo_balanca;
    if (lendoArquivoBalanca_ || Edit2->text().isEmpty() || caminho.isEmpty() || !QFile::exists(caminho)) return;
    lendoArquivoBalanca_ = true;
    struct Fim {
        bool& lendo;
        ~Fim() { lendo = false; }
    } fim{lendoArquivoBalanca_};
    // A reading is used once: the file goes before the screen acts on it (a dialog raised by the
    // confirmation lets this timer run again). A delete that fails leaves nothing else to do.
    const auto apaga = [&] { QFile::remove(caminho); };
    try {
        QFile arquivo(caminho);
        if (!arquivo.open(QIODevice::ReadOnly))
            throw std::runtime_error(zelor::tr("Não foi possível ler o arquivo da balança \"%1\": %2",
                                               {caminho.toStdString(), arquivo.errorString().toStdString()}));
        std::string linha = arquivo.readLine().toStdString();
        arquivo.close();
        while (!linha.empty() && (linha.back() == '\n' || linha.back() == '\r')) linha.pop_back();
        auto p = estadoPesagem();
        const auto r = estado.leitores.LeituraArquivo(linha, modeloBalanca(), origemLinha().toStdString(), taraMostrada(), p);
        guardaEstadoPesagem(p);
        if (r.apagaArquivo) apaga();
        aplicaLeitura(r);
    } catch (...) {
        apaga();
        throw;
    }
}

}  // namespace zelor::production
