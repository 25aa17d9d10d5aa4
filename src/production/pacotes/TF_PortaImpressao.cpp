/*
 * Locates, reads and writes the one-line printer port file, and gives a dialog that offers common
 * port names or a typed one. On show the dialog preselects the port already in the file, if any,
 * and "&OK" writes the chosen port back and closes.
 */
#include "production/pacotes/TF_PortaImpressao.h"

#include "core/OperatorPrompts.h"
#include "core/Traducao.h"
#include "ui/Guarded.h"
#include "ui/Texto.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSaveFile>
#include <QStandardPaths>
#include <QToolButton>
#include <QVBoxLayout>

#include <stdexcept>

namespace zelor::production {

namespace {

// The reader never checks this header; it only skips the first seven characters, so the header's
// length must stay eight.
const char* const kCabecalho = "[PORTA] ";

using ui::texto;

}  // namespace

std::filesystem::path arquivoPortaImpressao()
{
    const QString pasta = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/zelor";
    return std::filesystem::path(pasta.toStdString()) / "PORT.INI";
}

std::optional<QString> lePortaImpressao()
{
    QFile arquivo(QString::fromStdString(arquivoPortaImpressao().string()));
    // A missing file just means no port was saved yet, while a file that exists but cannot be
    // opened throws.
    if (!arquivo.exists()) return std::nullopt;
    if (!arquivo.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error(zelor::tr("Não foi possível ler o arquivo %1.", {arquivoPortaImpressao().string()}));
    const QString linha = QString::fromUtf8(arquivo.readLine()).remove('\n').remove('\r');
    // Example: "[PORTA] LPT1" gives mid(7) = " LPT1", trimmed to "LPT1"; a line under eight
    // characters gives an empty port.
    return linha.size() < 8 ? QString() : linha.mid(7).trimmed();
}

void gravaPortaImpressao(const QString& porta)
{
    const auto caminho = arquivoPortaImpressao();
    // The folder may not exist on first save, and opening the file would fail without it.
    QDir().mkpath(QString::fromStdString(caminho.parent_path().string()));
    QSaveFile arquivo(QString::fromStdString(caminho.string()));
    // QSaveFile writes to a temporary file and replaces the real one only on commit, so a failed
    // write keeps the previous port.
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Text) || arquivo.write((kCabecalho + porta + "\n").toUtf8()) < 0 ||
        !arquivo.commit())
        throw std::runtime_error(zelor::tr("Não foi possível gravar o arquivo %1.", {caminho.string()}));
}

TF_PortaImpressao::TF_PortaImpressao(QWidget* parent) : ui::TF_Single_Form5(parent)
{
    setObjectName("F_PortaImpressao");
    setWindowTitle(texto("Porta Impressão"));
    B_OK = addToolButton(texto("&OK"), texto("Confirma a Porta de Impressão"));
    B_OK->setObjectName("B_OK");
    connect(B_OK, &QToolButton::clicked, this, [this] { ui::guarded([&] { B_OKClick(); }); });
    auto* rotulo = new QLabel(texto("Porta"), this);
    cmbPorta = new QComboBox(this);
    cmbPorta->setObjectName("cmbPorta");
    cmbPorta->setEditable(true);
    cmbPorta->addItems({"PRN", "TSPRN", "GENERIC", "LPT1", "LPT2", "LPT3", "LPT4", "COM1", "COM2", "COM3", "COM4"});
    // Nothing is preselected until showEvent fills in the saved port.
    cmbPorta->setCurrentIndex(-1);
    rotulo->setBuddy(cmbPorta);
    corpo->addWidget(rotulo);
    corpo->addWidget(cmbPorta);
    corpo->addStretch();
}

void TF_PortaImpressao::showEvent(QShowEvent* event)
{
    ui::TF_Single_Form5::showEvent(event);
    ui::guarded([&] {
        if (const auto porta = lePortaImpressao()) cmbPorta->setCurrentText(*porta);
    });
}

void TF_PortaImpressao::B_OKClick()
{
    // Trimmed, so a port of only spaces counts as none.
    const QString porta = cmbPorta->currentText().trimmed();
    if (porta.isEmpty()) {
        operatorPrompts().messageBox(OperatorPrompts::BoxKind::Error, zelor::tr("A porta de impressão não foi selecionada!"),
                                     OperatorPrompts::BoxButtons::Ok);
        return;
    }
    // When writing throws, accept is not reached and the dialog stays open.
    gravaPortaImpressao(porta);
    accept();
}

}  // namespace zelor::production
