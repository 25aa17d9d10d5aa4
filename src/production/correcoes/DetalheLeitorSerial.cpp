// The number dialog's serial scanner: its port opened with the workstation's settings, closed
// with the dialog, and set up by the operator ("Configurar").
#include "production/correcoes/TF_ImpressaoEtiquetasDetalhe.h"

#include "core/Traducao.h"
#include "devices/PortasDispositivos.h"
#include "ui/Guarded.h"
#include "ui/Lampada.h"
#include "ui/Texto.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QSerialPort>
#include <QToolButton>

namespace zelor::production {

namespace {

using ui::texto;

// The serial port's setup: name, speed, data bits, parity, stop bits and flow control, applied to
// the port when confirmed. False when cancelled.
bool configuraPortaSerial(QSerialPort& porta, QWidget* pai)
{
    // Builds a modal settings dialog on the stack; every widget is parented to it and goes away
    // with it when the function returns, so the combos are read only after exec() and before
    // return.
    QDialog dialogo(pai);
    dialogo.setObjectName("ConfiguracaoPortaSerial");
    dialogo.setWindowTitle(texto("Configurar"));
    auto* form = new QFormLayout(&dialogo);
    auto* nome = new QComboBox(&dialogo);
    nome->setObjectName("porta");
    nome->setEditable(true);
    // COM1 to COM8 are offered, but the combo is editable so any other name can be typed; the
    // port's current name is shown as the edit text even when it is not in the list.
    for (int i = 1; i <= 8; ++i) nome->addItem(QString("COM%1").arg(i));
    nome->setEditText(porta.portName());
    // Each combo keeps the numeric setting as item data. findData gives -1 when the port's current
    // value is not listed, and std::max turns that into the first item. For example, a port at
    // 1200 baud opens the dialog showing "2400", and confirming sets 2400.
    auto escolhas = [&](const char* objeto, std::initializer_list<std::pair<QString, int>> valores, int atual) {
        auto* c = new QComboBox(&dialogo);
        c->setObjectName(objeto);
        for (const auto& [texto, valor] : valores) c->addItem(texto, valor);
        c->setCurrentIndex(std::max(0, c->findData(atual)));
        return c;
    };
    auto* velocidade = escolhas("velocidade", {{"2400", 2400}, {"4800", 4800}, {"9600", 9600}, {"14400", 14400},
                                               {"19200", 19200}, {"38400", 38400}, {"57600", 57600}, {"115200", 115200}},
                                porta.baudRate());
    auto* dados = escolhas("dados", {{"5", 5}, {"6", 6}, {"7", 7}, {"8", 8}}, porta.dataBits());
    auto* paridade = escolhas("paridade", {{texto("Nenhuma"), QSerialPort::NoParity}, {texto("Par"), QSerialPort::EvenParity},
                                           {texto("Ímpar"), QSerialPort::OddParity}, {texto("Marca"), QSerialPort::MarkParity},
                                           {texto("Espaço"), QSerialPort::SpaceParity}},
                              porta.parity());
    auto* parada = escolhas("parada", {{"1", QSerialPort::OneStop}, {"1.5", QSerialPort::OneAndHalfStop}, {"2", QSerialPort::TwoStop}},
                            porta.stopBits());
    auto* fluxo = escolhas("fluxo", {{texto("Nenhum"), QSerialPort::NoFlowControl}, {texto("Hardware"), QSerialPort::HardwareControl},
                                     {texto("Software"), QSerialPort::SoftwareControl}},
                           porta.flowControl());
    form->addRow(texto("Porta"), nome);
    form->addRow(texto("Velocidade"), velocidade);
    form->addRow(texto("Bits de dados"), dados);
    form->addRow(texto("Paridade"), paridade);
    form->addRow(texto("Bits de parada"), parada);
    form->addRow(texto("Controle de fluxo"), fluxo);
    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialogo);
    QObject::connect(botoes, &QDialogButtonBox::accepted, &dialogo, &QDialog::accept);
    QObject::connect(botoes, &QDialogButtonBox::rejected, &dialogo, &QDialog::reject);
    form->addRow(botoes);
    // Cancel or closing the dialog returns before any setter runs, so the port keeps every setting
    // it had.
    if (dialogo.exec() != QDialog::Accepted) return false;
    // The typed name is trimmed and passed through devices::nomeDispositivo before it becomes the
    // port name.
    porta.setPortName(devices::nomeDispositivo(nome->currentText().trimmed()));
    porta.setBaudRate(velocidade->currentData().toInt());
    // The casts back to the QSerialPort enums hold because each item's data was filled from those
    // same enum values.
    porta.setDataBits(static_cast<QSerialPort::DataBits>(dados->currentData().toInt()));
    porta.setParity(static_cast<QSerialPort::Parity>(paridade->currentData().toInt()));
    porta.setStopBits(static_cast<QSerialPort::StopBits>(parada->currentData().toInt()));
    porta.setFlowControl(static_cast<QSerialPort::FlowControl>(fluxo->currentData().toInt()));
    return true;
}

}  // namespace

// The device is created only once, on the first call. The packet connection is made only then, so
// reopening the port later does not deliver each packet twice. Packets are decoded as Latin-1 and
// handled inside ui::guarded.
void TF_ImpressaoEtiquetasDetalhe::abrePortaLeitor()
{
    if (!ComPortLeitor) {
        ComPortLeitor = std::make_unique<devices::DispositivoSerial>("", "\r\n", false);
        connect(ComPortLeitor.get(), &devices::DispositivoSerial::pacote, this, [this](const QByteArray& pacote) {
            ui::guarded([&] { DataPacketLeitorPacket(QString::fromLatin1(pacote)); });
        });
    }
    // The scanner's packets end with CR LF, whatever stop string the settings hold.
    devices::TParametrizacaoPeriferico p = parametroPeriferico;
    p.StringFimLeitor = "\r\n";
    devices::AbrePortaLeitor(ComPortLeitor->porta(), ComPortLeitor->framer(), p);
    // The lamp shows whether the open succeeded.
    ComLed3->setAcesa(ComPortLeitor->conectado());
}

// Before the device exists this does nothing. The port's settings go to PORT.INI in the temporary
// directory only while it is connected, and the lamp is switched off in every case.
void TF_ImpressaoEtiquetasDetalhe::fechaPortaLeitor()
{
    if (!ComPortLeitor) return;
    if (ComPortLeitor->conectado()) {
        devices::GravaConfiguracaoPorta(ComPortLeitor->porta(), devices::DiretorioTemporario(), "PORT.INI");
        ComPortLeitor->fecha();
    }
    ComLed3->setAcesa(false);
}

void TF_ImpressaoEtiquetasDetalhe::B_ConfigScannerClick()
{
    // Only a visible, enabled button acts, and only for scanner type "S".
    if (!B_ConfigScanner->isEnabled() || B_ConfigScanner->isHidden() || parametroPeriferico.TipoLeitor != "S") return;
    // Creating the device first gives a port to configure. It is then closed, with its settings
    // saved, so the dialog can change them on a closed port.
    if (!ComPortLeitor) abrePortaLeitor();
    fechaPortaLeitor();
    QSerialPort& porta = ComPortLeitor->porta();
    const bool configurada = configuraPortaSerial(porta, this);
    if (configurada) devices::GravaConfiguracaoPorta(porta, devices::DiretorioTemporario(), "PORT.INI");
    // The port opens again with what was just set (or as it was, after Cancel).
    if (porta.open(QIODevice::ReadWrite)) porta.clear();
    ComLed3->setAcesa(ComPortLeitor->conectado());
}
}  // namespace zelor::production
