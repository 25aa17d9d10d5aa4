#include "devices/PortasDispositivos.h"

#include "core/OperatorPrompts.h"
#include "core/PastaPrivada.h"
#include "core/Traducao.h"
#include "db/Query.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QRegularExpression>
#include <QSerialPort>
#include <QSettings>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include <unistd.h>

namespace zelor::devices {

namespace {

void adverte(const std::string& texto)
{
    // The station keeps running: a warning without prompts installed (a tool without screen)
    // still reaches the log.
    if (hasOperatorPrompts()) {
        operatorPrompts().messageBox(OperatorPrompts::BoxKind::Warning, texto, OperatorPrompts::BoxButtons::Ok,
                                     kCaptionAdvertencia);
    } else {
        qWarning("%s", texto.c_str());
    }
}

QSerialPort::Parity paridade(TParidadePeriferico p)
{
    switch (p) {
    case TParidadePeriferico::ppNenhum: return QSerialPort::NoParity;
    case TParidadePeriferico::ppPar: return QSerialPort::EvenParity;
    case TParidadePeriferico::ppImpar: return QSerialPort::OddParity;
    case TParidadePeriferico::ppMarca: return QSerialPort::MarkParity;
    case TParidadePeriferico::ppEspaco: return QSerialPort::SpaceParity;
    }
    return QSerialPort::NoParity;
}

QSerialPort::FlowControl fluxo(TControleFluxo c)
{
    switch (c) {
    case TControleFluxo::cfHardware: return QSerialPort::HardwareControl;
    case TControleFluxo::cfSoftware: return QSerialPort::SoftwareControl;
    default: return QSerialPort::NoFlowControl;
    }
}

QSerialPort::StopBits paradas(double bits)
{
    if (bits == 1) return QSerialPort::OneStop;
    if (bits == 1.5) return QSerialPort::OneAndHalfStop;
    return QSerialPort::TwoStop;
}

// Port settings; baud rates outside the list leave the port's rate as it is.
void aplica(QSerialPort& porta, const QString& nome, int baud, std::initializer_list<int> taxas, int dados, double parada,
            TParidadePeriferico par, TControleFluxo controle)
{
    porta.setPortName(nomeDispositivo(nome));
    if (std::find(taxas.begin(), taxas.end(), baud) != taxas.end()) porta.setBaudRate(baud);
    if (dados >= 5 && dados <= 8) porta.setDataBits(static_cast<QSerialPort::DataBits>(dados));
    porta.setStopBits(paradas(parada));
    porta.setParity(paridade(par));
    porta.setFlowControl(fluxo(controle));
}

}  // namespace

QString nomeDispositivo(const QString& porta)
{
    // The folder of the devices: /dev, or the setting ZELOR_DISPOSITIVOS (a test stands its
    // pseudo terminals in for the workstation's ports there).
    const QString pasta = qEnvironmentVariableIsEmpty("ZELOR_DISPOSITIVOS") ? QString("/dev") : qEnvironmentVariable("ZELOR_DISPOSITIVOS");
    const QString p = porta.trimmed();
    static const QRegularExpression com("^COM([0-9]+)$", QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression lpt("^LPT([0-9]+)$", QRegularExpression::CaseInsensitiveOption);
    if (auto m = com.match(p); m.hasMatch()) return pasta + "/ttyS" + QString::number(m.captured(1).toInt() - 1);
    if (auto m = lpt.match(p); m.hasMatch()) return pasta + "/lp" + QString::number(m.captured(1).toInt() - 1);
    if (p.startsWith('/')) return p;
    if (p.isEmpty()) return p;
    return pasta + "/" + p;
}

std::string DiretorioTemporario()
{
    // The user's private folder: the settings file in it is read back by name.
    const std::optional<std::filesystem::path> pasta = PastaPrivada("VELUNDRA");
    return pasta ? pasta->string() + "/" : std::string();
}

bool PortaDisponivel(const QString& porta)
{
    if (porta.trimmed().isEmpty()) return false;
    QSerialPort probe;
    probe.setPortName(nomeDispositivo(porta));
    if (!probe.open(QIODevice::ReadWrite)) return false;
    probe.close();
    return true;
}

namespace {
// Empty when the folder is blank and the user's private folder cannot be used: nothing is then
// stored or read (never a file in the working folder).
QString arquivoIni(const std::string& pasta, const std::string& arquivo)
{
    const QString folder = QString::fromStdString(pasta).trimmed().isEmpty() ? QString::fromStdString(DiretorioTemporario())
                                                                              : QString::fromStdString(pasta);
    if (folder.isEmpty()) return {};
    return QDir(folder).filePath(QString::fromStdString(arquivo));
}
}  // namespace

void GravaConfiguracaoPorta(QSerialPort& porta, const std::string& pasta, const std::string& arquivo)
{
    const QString file = arquivoIni(pasta, arquivo);
    if (file.isEmpty()) {
        qWarning("GravaConfiguracaoPorta: the private temporary folder cannot be used; port settings not stored");
        return;
    }
    QSettings ini(file, QSettings::IniFormat);
    ini.beginGroup("PORTA");
    ini.setValue("Porta", porta.portName());
    ini.setValue("BitsSegundos", porta.baudRate());
    ini.setValue("BitsDados", static_cast<int>(porta.dataBits()));
    ini.setValue("BitsParada", static_cast<int>(porta.stopBits()));
    ini.setValue("Paridade", static_cast<int>(porta.parity()));
    ini.setValue("ControleFluxo", static_cast<int>(porta.flowControl()));
    ini.endGroup();
    ini.sync();
}

bool LeConfiguracaoPorta(QSerialPort& porta, const std::string& pasta, const std::string& arquivo)
{
    const QString file = arquivoIni(pasta, arquivo);
    if (file.isEmpty() || !QFileInfo::exists(file)) return false;
    QSettings ini(file, QSettings::IniFormat);
    ini.beginGroup("PORTA");
    porta.setPortName(ini.value("Porta", porta.portName()).toString());
    porta.setBaudRate(ini.value("BitsSegundos", porta.baudRate()).toInt());
    porta.setDataBits(static_cast<QSerialPort::DataBits>(ini.value("BitsDados", porta.dataBits()).toInt()));
    porta.setStopBits(static_cast<QSerialPort::StopBits>(ini.value("BitsParada", porta.stopBits()).toInt()));
    porta.setParity(static_cast<QSerialPort::Parity>(ini.value("Paridade", porta.parity()).toInt()));
    porta.setFlowControl(static_cast<QSerialPort::FlowControl>(ini.value("ControleFluxo", porta.flowControl()).toInt()));
    return true;
}

void FechaPorta(QSerialPort& porta)
{
    if (porta.isOpen()) {
        GravaConfiguracaoPorta(porta, "", "PORT.INI");
        porta.flush();
        porta.clear();
        porta.close();
    }
}

void FechaPorta(QTcpSocket& cliente)
{
    if (cliente.state() != QAbstractSocket::UnconnectedState) {
        cliente.abort();
    }
    cliente.close();
}

bool AbrePortaBalanca(QSerialPort& porta, const TParametrizacaoPeriferico& p)
{
    FechaPorta(porta);
    QString nome = QString::fromStdString(p.PortaComunicacao);
    if (p.Parametrizado) {
        aplica(porta, nome, p.BitsSegundos,
               {110, 300, 600, 1200, 2400, 4800, 9600, 14400, 19200, 38400, 56000, 57600, 115200, 128000, 256000},
               p.BitsDados, p.BitsParada, p.Paridade, p.ControleFluxo);
    } else {
        LeConfiguracaoPorta(porta, DiretorioTemporario(), "PORT.INI");
        nome = porta.portName();
    }
    if (nome.trimmed().isEmpty()) return false;
    if (!PortaDisponivel(nome)) {
        adverte(tr("Porta de Comunicação parametrizada \"%1\" não existe ou está indisponível.", {nome.toStdString()}));
        return false;
    }
    // Opening errors are the warning above; a port that fails between the probe and the open is
    // simply not open.
    if (!porta.open(QIODevice::ReadWrite)) return false;
    porta.clear();
    return true;
}

namespace {

// Set on the network client when its opening already warned the operator, so that the connection
// check that follows does not warn a second time.
constexpr const char* kAberturaAvisada = "zelor_aberturaAvisada";
// The watch of a network scale's connection, a child of its client.
constexpr const char* kVigiaConexao = "zelor_vigiaConexao";
// How long a network scale may take to connect before the operator is warned.
constexpr int kEsperaConexaoRede = 600;

constexpr const char* kBaixoAtraso = "zelor_baixoAtraso";

// A network scale's small requests and answers go out at once, not held back until the peer
// acknowledges the previous segment: the low-delay option is set on every connection the socket
// makes (once per socket, since the option only holds on a connected socket).
void pedeBaixoAtraso(QTcpSocket& cliente)
{
    if (cliente.property(kBaixoAtraso).toBool()) return;
    cliente.setProperty(kBaixoAtraso, true);
    QObject::connect(&cliente, &QAbstractSocket::connected, &cliente,
                     [c = &cliente] { c->setSocketOption(QAbstractSocket::LowDelayOption, 1); });
}

void avisaAberturaRede(const TParametrizacaoPeriferico& p, const std::string& erro)
{
    adverte(tr("Não foi possível abrir a porta de comunicação \"%1:%2\n%3",
               {p.balancaIP, std::to_string(p.balancaIpPorta), erro}));
}

}  // namespace

bool AbrePortaBalanca(QTcpSocket& cliente, const TParametrizacaoPeriferico& p)
{
    FechaPorta(cliente);  // an abort leaves the socket unconnected at once: nothing to wait for
    const QString host = QString::fromStdString(p.balancaIP).trimmed();
    const bool enderecoValido = !host.isEmpty() && p.balancaIpPorta > 0 && p.balancaIpPorta <= 65535;
    cliente.setProperty(kAberturaAvisada, !enderecoValido);
    if (!enderecoValido) {
        avisaAberturaRede(p, tr("Endereço da balança não informado."));
        return false;
    }
    // A refused or unreachable host is reported by the socket while the connection is awaited
    // (ConexaoBalancaAtiva), with the socket's own text.
    pedeBaixoAtraso(cliente);
    cliente.connectToHost(host, static_cast<quint16>(p.balancaIpPorta));
    return false;  // a serial port was not opened; the connection goes on by itself
}

bool AbrePortaLeitor(QSerialPort& porta, PacketFramer& framer, const TParametrizacaoPeriferico& p)
{
    FechaPorta(porta);
    QString nome = QString::fromStdString(p.PortaComunicacaoLeitor);
    if (!p.Parametrizado) {
        LeConfiguracaoPorta(porta, DiretorioTemporario(), "PORT.INI");
        nome = porta.portName();
    }
    if (!PortaDisponivel(nome)) {
        adverte(tr("Leitor Serial parametrizado \"%1\" não existe ou está indisponível.", {nome.toStdString()}));
        return false;
    }
    if (p.Parametrizado) {
        aplica(porta, nome, p.BitsSegundosLeitor, {2400, 4800, 9600, 14400, 19200, 38400}, p.BitsDadosLeitor,
               p.BitsParadaLeitor, p.ParidadeLeitor, p.ControleFluxoLeitor);
    }
    framer = PacketFramer(p.StringInicioLeitor, p.StringFimLeitor, false);
    if (!porta.open(QIODevice::ReadWrite)) return false;
    porta.clear();
    return true;
}

std::string LePortaSerial(QSerialPort& porta, const QString& nome)
{
    porta.close();
    porta.setPortName(nomeDispositivo(nome));
    if (!porta.open(QIODevice::ReadWrite)) return {};
    for (int i = 0; i < 31; ++i) {
        porta.waitForReadyRead(4);
        const QByteArray data = porta.read(1024);
        if (!data.isEmpty()) return data.toStdString();
    }
    return {};
}

void GravaPortaSerialBalanca(const TParametrizacaoPeriferico& p, const std::string& porta)
{
    if (QString::fromStdString(porta).trimmed().isEmpty()) return;
    db::Query q;
    q.setSql("SELECT ZELOR_PCP.PKG_PARAMETRO_BALANCA_ITEM_setar_porta_serial_balanca(:p_id_parametro_balanca_item, :p_porta)");
    q.setFloat("p_id_parametro_balanca_item", p.id_parametro_balanca_item.toDouble().value_or(0));
    q.setText("p_porta", porta);
    q.open();
}

void DetectaPortaSerial(TParametrizacaoPeriferico& p, QSerialPort& porta)
{
    if (p.detectar_porta_serial != 1) return;
    QString encontrada;
    if (!LePortaSerial(porta, QString::fromStdString(p.PortaComunicacao)).empty()) {
        return;  // the configured port answered: nothing to store
    }
    for (int i = 1; i <= 20 && encontrada.isEmpty(); ++i) {
        const QString nome = "COM" + QString::number(i);
        if (!LePortaSerial(porta, nome).empty()) encontrada = nome;
    }
    if (encontrada.isEmpty()) {
        // Nothing answered: the scale stays on its own port rather than on the last name tried
        // (a scale that weighs on request answers only when asked, and it is asked on its port).
        porta.close();
        porta.setPortName(nomeDispositivo(QString::fromStdString(p.PortaComunicacao)));
        porta.open(QIODevice::ReadWrite);
        if (hasOperatorPrompts())
            operatorPrompts().messageBox(OperatorPrompts::BoxKind::Warning,
                                         tr("Atenção! Balança não localizada! Verifique se a Balança está ligada e conectada na Estação de "
                                            "Trabalho!!"),
                                         OperatorPrompts::BoxButtons::Ok);
        return;
    }
    if (encontrada.compare(QString::fromStdString(p.PortaComunicacao).trimmed(), Qt::CaseInsensitive) != 0) {
        GravaPortaSerialBalanca(p, encontrada.toStdString());
        p.PortaComunicacao = encontrada.toStdString();
    }
}

void VigiaConexaoBalanca(QTcpSocket& cliente, const TParametrizacaoPeriferico& p)
{
    // One watch per opening: a new opening replaces the one before.
    delete cliente.findChild<QTimer*>(kVigiaConexao, Qt::FindDirectChildrenOnly);
    if (cliente.state() == QAbstractSocket::ConnectedState || cliente.property(kAberturaAvisada).toBool()) return;
    auto* limite = new QTimer(&cliente);
    limite->setObjectName(kVigiaConexao);
    limite->setSingleShot(true);
    QPointer<QTimer> vigia(limite);
    // One warning for one failed opening: the socket's error, or, while the connection is still
    // pending when the time is up, the port warning.
    // True for the first of the events that end the watch.
    const auto encerra = [vigia] {
        if (!vigia || vigia->property("encerrada").toBool()) return false;
        vigia->setProperty("encerrada", true);
        vigia->stop();
        vigia->deleteLater();
        return true;
    };
    QObject::connect(&cliente, &QTcpSocket::connected, limite, encerra);
    QObject::connect(&cliente, &QAbstractSocket::errorOccurred, limite, [&cliente, p, encerra] {
        if (encerra()) avisaAberturaRede(p, cliente.errorString().toStdString());
    });
    QObject::connect(limite, &QTimer::timeout, &cliente, [&cliente, p, encerra] {
        if (!encerra() || cliente.state() == QAbstractSocket::ConnectedState) return;
        adverte(tr("Porta de Comunicação parametrizada \"%1\" não existe ou está indisponível.",
                   {p.balancaIP + ":" + std::to_string(p.balancaIpPorta)}));
    });
    limite->start(kEsperaConexaoRede);
}

bool PedePesoPrt1(QSerialPort& porta, const TParametrizacaoPeriferico& p)
{
    if (!porta.isOpen() || p.ComandoLeituraPrix <= 0) return false;
    const char comando = static_cast<char>(p.ComandoLeituraPrix);
    const bool ok = porta.write(&comando, 1) == 1;
    porta.flush();
    return ok;
}

DispositivoSerial::DispositivoSerial(std::string inicio, std::string fim, bool incluiDelimitadores, QObject* parent)
    : QObject(parent), porta_(std::make_unique<QSerialPort>()), framer_(std::move(inicio), std::move(fim), incluiDelimitadores),
      incluiDelimitadores_(incluiDelimitadores)
{
    connect(porta_.get(), &QSerialPort::readyRead, this, [this] { le(); });
    connect(porta_.get(), &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError erro) {
        // A device that went away shows as a resource error, or, for a pseudo terminal whose other
        // end closed, as a failed read.
        if (erro != QSerialPort::ResourceError && erro != QSerialPort::PermissionError && erro != QSerialPort::ReadError)
            return;
        const QString nome = porta_->portName();
        // The device went away (cable or adapter removed): close it so that it can be opened
        // again, and tell the operator once.
        porta_->close();
        framer_.reset();
        emit desconectado(QString::fromStdString(
            zelor::tr("Porta de Comunicação parametrizada \"%1\" não existe ou está indisponível.", {nome.toStdString()})));
    });
}

DispositivoSerial::~DispositivoSerial()
{
    if (porta_->isOpen()) porta_->close();
}

bool DispositivoSerial::abreBalanca(const TParametrizacaoPeriferico& p)
{
    framer_.reset();
    return AbrePortaBalanca(*porta_, p);
}

void DispositivoSerial::defineDelimitadores(std::string inicio, std::string fim)
{
    framer_ = PacketFramer(std::move(inicio), std::move(fim), incluiDelimitadores_);
}

bool DispositivoSerial::conectado() const
{
    return porta_->isOpen();
}

void DispositivoSerial::fecha()
{
    FechaPorta(*porta_);
    framer_.reset();
}

void DispositivoSerial::le()
{
    const QByteArray data = porta_->readAll();
    for (const std::string& p : framer_.feed(std::string_view(data.constData(), static_cast<std::size_t>(data.size()))))
        emit pacote(QByteArray(p.data(), static_cast<qsizetype>(p.size())));
}

}  // namespace zelor::devices
