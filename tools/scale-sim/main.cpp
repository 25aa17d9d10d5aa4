// scale-sim: a scale for tests and demonstrations. Speaks the frames of the station's scale
// models over a serial pseudo terminal or as a TCP server on 127.0.0.1, and plays a script of
// weights (or takes commands typed on standard input). `scale-sim --help` lists the models, the
// script format and the exit codes.
//
//   scale-sim --modelo generica|lider|toledo|libratek|digitron|colchetes|prt1
//             (--porta DISPOSITIVO | --socat PASTA | --tcp PORTA)
//             [--roteiro "zero:3,oscila:12.345:5,estavel:12.345:10,lixo:2"] [--intervalo MS]
//             [--repete] [--comando CODIGO] [--interativo]
//
// --modelo leitor plays a barcode scanner instead: it sends nothing by itself, and each
// interactive command "le TEXTO" sends TEXTO between the --inicio and --fim strings (C escapes
// \r \n \t \xNN; --fim is a carriage return unless told).
//
// --socat starts a pseudo-terminal pair: PASTA/balanca is the scale's end, PASTA/estacao the
// station's. --tcp 0 takes a free port. The line "pronto <endereço>" on standard output says
// where the station connects. A script step is kind:weight:count (zero and lixo take only a
// count); "lixo" sends garbled frames. Interactive commands: "peso 12.345", "estavel",
// "oscila", "zero", "lixo", "sair".
#include "core/LinhaComando.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSerialPort>
#include <QSocketNotifier>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <csignal>
#include <sys/prctl.h>
#include <memory>
#include <optional>
#include <unistd.h>
#include <vector>

namespace {

// Framing bytes used by quadro: STX and ETX bracket most models' frames, and CR, or CR then LF,
// end the toledo, generica/prt1 and colchetes frames.
constexpr char STX = 2, ETX = 3, CR = 13, LF = 10;

// One script step: tipo chooses what passo() sends, peso is in kg (0 for zero and lixo), and vezes
// is how many consecutive timer ticks the step lasts before the next one starts.
struct Passo {
    enum Tipo { Zero, Oscila, Estavel, Lixo } tipo;
    double peso;
    int vezes;
};

// A script "kind:weight:count,..." (zero and lixo take only a count); an empty script is no step.
// A step that cannot be read is named in `erro`.
std::optional<std::vector<Passo>> leRoteiro(const QString& texto, QString& erro)
{
    std::vector<Passo> passos;
    // SkipEmptyParts turns an empty script or stray commas into no step, so an empty vector comes
    // back and passo() then sends the interactive state instead.
    for (const QString& item : texto.split(',', Qt::SkipEmptyParts)) {
        const QStringList p = item.trimmed().split(':');
        const QString tipo = p.value(0);
        const bool comPeso = tipo == "oscila" || tipo == "estavel";
        if (!comPeso && tipo != "zero" && tipo != "lixo") {
            erro = "passo desconhecido \"" + item + "\" (tipos: zero, oscila, estavel, lixo)";
            return std::nullopt;
        }
        // partes is the most colon fields a step may have, and the count is always the last of
        // them. "oscila:12.345" has 2 parts, so p.value(2, "1") gives the default of 1; "zero:3"
        // reads p.value(1), which is "3".
        const int partes = comPeso ? 3 : 2;
        // A weighted step needs at least its weight field, and a step with one field too many (for
        // example "zero:1:2") is rejected.
        if (p.size() > partes || (comPeso && p.size() < 2)) {
            erro = "passo \"" + item + "\": escreva " + (comPeso ? tipo + ":PESO[:VEZES]" : tipo + "[:VEZES]");
            return std::nullopt;
        }
        // zero and lixo get weight 0 here so that the range check below passes for them.
        const auto peso = comPeso ? zelor::cli::leDecimal(p.value(1)) : std::optional<double>(0);
        const auto vezes = zelor::cli::leInteiro(p.value(partes - 1, "1"));
        if (!peso || *peso < 0 || *peso > 99999) {
            erro = "passo \"" + item + "\": o peso deve ser um número de 0 a 99999 (kg, ponto ou vírgula decimal)";
            return std::nullopt;
        }
        if (!vezes || *vezes < 1 || *vezes > 1000000) {
            erro = "passo \"" + item + "\": as vezes devem ser um número inteiro de 1 a 1000000";
            return std::nullopt;
        }
        const Passo::Tipo t = tipo == "zero" ? Passo::Zero : tipo == "lixo" ? Passo::Lixo : tipo == "oscila" ? Passo::Oscila : Passo::Estavel;
        passos.push_back({t, *peso, static_cast<int>(*vezes)});
    }
    return passos;
}

// Fixed-point text padded on the left with spaces: campo(12.345, 8, 3) gives "  12.345".
QByteArray campo(double peso, int largura, int decimais)
{
    return QByteArray::number(peso, 'f', decimais).rightJustified(largura, ' ');
}

// The weight in grams as an integer, padded with zeros: 12.345 kg becomes 12345 and, at width 6,
// "012345".
QByteArray digitos(double peso, int largura)
{
    return QByteArray::number(qRound64(peso * 1000)).rightJustified(largura, '0');
}

// One frame of a model.
QByteArray quadro(const QString& modelo, double peso, bool estavel)
{
    // The model is chosen by comparing names in turn, and any name not matched here falls through
    // to the generica layout at the end.
    if (modelo == "lider") return STX + campo(peso, 8, 3) + (estavel ? 'S' : 'I') + ETX;
    if (modelo == "toledo") return STX + QByteArray("0") + (estavel ? 'E' : 'M') + ' ' + digitos(peso, 6) + CR;
    if (modelo == "libratek") {
        QByteArray f(1, estavel ? 'S' : 'M');
        f += QByteArray(17, ' ');
        f += campo(peso, 7, 3);
        return STX + f + ETX;
    }
    if (modelo == "digitron") return STX + QByteArray(1, estavel ? 'E' : 'M') + digitos(peso, 6) + ETX;
    // Only one decimal and no fixed width: weight 5 while unstable gives "[U5.0]" followed by CR
    // LF.
    if (modelo == "colchetes") return (estavel ? "[" : "[U") + QByteArray::number(peso, 'f', 1) + "]" + CR + LF;
    // generica and prt1: weight at 2 (7 characters, its own point), stability character at 9.
    return STX + campo(peso, 7, 3) + (estavel ? 'E' : 'M') + CR;
}

// A frame of the model's own length with every third byte from index 1 overwritten, so the first
// and last bytes still frame it while the content is garbled. n changes the weight, the stability
// and the replacement characters, so consecutive junk frames differ.
QByteArray lixo(const QString& modelo, int n)
{
    QByteArray q = quadro(modelo, 12.345 + n, n % 2 == 0);
    // The condition i + 1 < size spares the final byte. For a 10-byte generica frame (STX, 7
    // weight characters, stability, CR) indices 1, 4 and 7 are replaced.
    for (int i = 1; i + 1 < q.size(); i += 3) q[i] = "#?x!"[static_cast<unsigned>(i + n) % 4];
    return q;
}

// A string option with C escapes: \r, \n, \t, \\ and \xNN.
std::optional<QByteArray> leEscapes(const QString& texto)
{
    // Works on the UTF-8 bytes, so non-ASCII text passes through as its multibyte sequence.
    const QByteArray t = texto.toUtf8();
    QByteArray out;
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (t[i] != '\\') {
            out += t[i];
            continue;
        }
        // A backslash at the very end has nothing to escape and makes the whole option invalid.
        if (++i >= t.size()) return std::nullopt;
        switch (t[i]) {
        case 'r': out += '\r'; break;
        case 'n': out += '\n'; break;
        case 't': out += '\t'; break;
        case '\\': out += '\\'; break;
        case 'x': {
            // Exactly two hex digits are required: "\x4" at the end of the text yields a single
            // character and is refused.
            const QByteArray hex = t.mid(i + 1, 2);
            bool ok = false;
            const int c = hex.toInt(&ok, 16);
            if (!ok || hex.size() != 2) return std::nullopt;
            out += static_cast<char>(c);
            // Skips the two digits; the loop's ++i then moves past the second one.
            i += 2;
            break;
        }
        default: return std::nullopt;
        }
    }
    return out;
}

// Holds the scale's state and its outputs. It is driven by three sources: the timer (passo), bytes
// from the station (pedido) and lines typed on standard input (comando).
class Simulador : public QObject {
public:
    Simulador(QString modelo, std::vector<Passo> roteiro, bool repete, char comando)
        : modelo_(std::move(modelo)), roteiro_(std::move(roteiro)), repete_(repete), comando_(comando)
    {
    }

    // The same bytes go to the serial port when it is open and to every connected TCP client; in
    // TCP mode with no client connected the frame is simply dropped.
    void envia(const QByteArray& dados)
    {
        if (serial_ && serial_->isOpen()) {
            serial_->write(dados);
            serial_->flush();
        }
        for (QTcpSocket* c : clientes_) {
            c->write(dados);
            c->flush();
        }
    }

    // Runs on each timer tick and sends at most one frame.
    void passo()
    {
        if (modelo_ == "prt1" || modelo_ == "leitor") return;  // answers only when asked, or scans on command
        // Without a script, every tick repeats the state set by interactive commands.
        if (roteiro_.empty()) {
            envia(atual());
            return;
        }
        // The end is detected at the start of the next tick, so the program quits, or wraps to the
        // first step with --repete, one interval after the final frame.
        if (indice_ >= roteiro_.size()) {
            if (!repete_) {
                QCoreApplication::quit();
                return;
            }
            indice_ = 0;
        }
        const Passo& p = roteiro_[indice_];
        switch (p.tipo) {
        case Passo::Zero: envia(quadro(modelo_, 0, true)); break;
        case Passo::Estavel: envia(quadro(modelo_, p.peso, true)); break;
        // Oscillation alternates around the weight: for 12.345 the frames read 12.134, 12.482,
        // 12.134 and so on, all marked unstable.
        case Passo::Oscila: envia(quadro(modelo_, p.peso + ((contador_ % 2) ? 0.137 : -0.211), false)); break;
        case Passo::Lixo: envia(lixo(modelo_, contador_)); break;
        }
        // contador_ counts frames within the current step and also drives the oscillation and the
        // junk variation. Resetting it makes each step begin with the -0.211 offset.
        if (++contador_ >= p.vezes) {
            contador_ = 0;
            ++indice_;
        }
    }

    // Junk mode overrides weight and stability until estavel, oscila or zero clears it.
    QByteArray atual() const { return lixo_ ? lixo(modelo_, 0) : quadro(modelo_, peso_, estavel_); }

    // Only prt1 answers. A received chunk containing the request byte (80 by default) gets one
    // stable frame in the generica layout carrying the interactive weight. That is one reply per
    // chunk, however many request bytes it holds.
    void pedido(const QByteArray& recebido)
    {
        if (modelo_ == "prt1" && recebido.contains(comando_)) envia(quadro("generica", peso_, true));
    }

    void comando(const QString& linha)
    {
        const QStringList p = linha.trimmed().split(' ', Qt::SkipEmptyParts);
        const QString c = p.value(0);
        if (modelo_ == "leitor") {
            // "le TEXTO": one scan, everything after "le " as it was typed.
            const QString texto = linha.trimmed().mid(2).trimmed();
            if (c == "le" && !texto.isEmpty()) envia(inicioLeitor + texto.toUtf8() + fimLeitor);
            else if (c == "sair") QCoreApplication::quit();
            else if (!c.isEmpty()) std::fprintf(stderr, "scale-sim: comando do leitor desconhecido: %s (le TEXTO, sair)\n", qPrintable(c));
            return;
        }
        // An invalid weight leaves the previous one in place. estavel and oscila also leave junk
        // mode, zero sets the weight to 0 as stable, and lixo keeps weight and stability, so a
        // later estavel or oscila restores them.
        if (c == "peso") {
            const auto peso = zelor::cli::leDecimal(p.value(1));
            if (peso && *peso >= 0 && *peso <= 99999) peso_ = *peso;
            else std::fprintf(stderr, "scale-sim: peso inválido: \"%s\" (um número de 0 a 99999)\n", qPrintable(p.value(1)));
        } else if (c == "estavel") estavel_ = true, lixo_ = false;
        else if (c == "oscila") estavel_ = false, lixo_ = false;
        else if (c == "zero") peso_ = 0, estavel_ = true, lixo_ = false;
        else if (c == "lixo") lixo_ = true;
        else if (c == "sair") QCoreApplication::quit();
        else if (!c.isEmpty()) std::fprintf(stderr, "scale-sim: comando desconhecido: %s (peso N, estavel, oscila, zero, lixo, sair)\n", qPrintable(c));
    }

    // main fills these public members. serial_ owns the port; the sockets in clientes_ are removed
    // and deleted later by the disconnect handler in main.
    std::unique_ptr<QSerialPort> serial_;
    std::vector<QTcpSocket*> clientes_;
    QByteArray inicioLeitor;
    // Replaced by main with the decoded --fim value.
    QByteArray fimLeitor = "\r";

private:
    QString modelo_;
    std::vector<Passo> roteiro_;
    bool repete_;
    char comando_;
    // indice_ and contador_ are the position in the script: the step, then the frame within it.
    std::size_t indice_ = 0;
    int contador_ = 0;
    // Interactive state, used when there is no script and by every prt1 reply.
    double peso_ = 0;
    bool estavel_ = true;
    bool lixo_ = false;
};

}  // namespace

int main(int argc, char** argv)
{
    const QStringList modelos{"generica", "lider", "toledo", "libratek", "digitron", "colchetes", "prt1", "leitor"};
    zelor::cli::LinhaComando linha(
        {"scale-sim", "--modelo MODELO (--porta DISPOSITIVO | --socat PASTA | --tcp PORTA) [--roteiro TEXTO] [opções]",
         "Uma balança para testes e demonstração: fala os quadros do modelo por um terminal serial (ou um par de\n"
         "pseudoterminais criado com socat) ou como servidor TCP em 127.0.0.1, e toca um roteiro de pesos ou obedece a\n"
         "comandos digitados. Escreve \"pronto ENDEREÇO\" quando a estação pode conectar.\n"
         "\n"
         "Modelos: " + modelos.join(", ") + " (prt1 só responde quando recebe o caractere de --comando).\n"
         "O modelo leitor é um leitor de código de barras: com --interativo, \"le TEXTO\" envia TEXTO entre\n"
         "--inicio e --fim (escapes \\r \\n \\t \\xNN; --fim é um retorno de carro se não informado).\n"
         "\n"
         "Roteiro: passos separados por vírgula, cada um TIPO:PESO:VEZES, repetido a cada --intervalo:\n"
         "  zero[:VEZES]            peso zero, estável\n"
         "  oscila:PESO[:VEZES]     o peso, instável\n"
         "  estavel:PESO[:VEZES]    o peso, estável\n"
         "  lixo[:VEZES]            quadros truncados\n"
         "  PESO em kg com ponto ou vírgula decimal (0 a 99999); VEZES de 1 a 1000000 (padrão 1).\n"
         "  Exemplo: \"zero:3,oscila:12.345:5,estavel:12.345:10,lixo:2\"\n"
         "\n"
         "Comandos de --interativo (um por linha): peso 12.345, estavel, oscila, zero, lixo, sair.\n"
         "--socat PASTA cria PASTA/balanca (a ponta da balança) e PASTA/estacao (a da estação).",
         "  0   terminou normalmente\n"
         "  3   o dispositivo ou a porta TCP não pôde ser aberta\n"
         " 64   argumento inválido (também um roteiro que não pôde ser lido)"},
        {{"modelo", "Modelo da balança (veja acima).", "nome", "generica"},
         {"porta", "Dispositivo serial da balança.", "dispositivo"},
         {"socat", "Cria um par de pseudoterminais na pasta.", "pasta"},
         {"tcp", "Servidor TCP em 127.0.0.1, porta de 0 a 65535 (0: uma livre).", "porta"},
         {"roteiro", "Passos do roteiro (veja acima).", "texto"},
         {"intervalo", "Milissegundos entre quadros, de 1 a 60000.", "ms", "100"},
         {"repete", "Repete o roteiro."},
         {"comando", "Código do caractere de pedido do modelo prt1, de 0 a 255.", "codigo", "80"},
         {"interativo", "Lê comandos da entrada padrão."},
         {"inicio", "Texto enviado antes de cada leitura do modelo leitor.", "texto"},
         {"fim", "Texto enviado depois de cada leitura do modelo leitor.", "texto", "\\r"}});
    QStringList argumentos;
    for (int i = 0; i < argc; ++i) argumentos << QString::fromLocal8Bit(argv[i]);
    // When analisa yields an exit code, the program ends with it before any device or socket is
    // opened.
    if (const auto saida = linha.analisa(argumentos)) return *saida;
    const auto modelo = linha.umDe("modelo", modelos);
    const auto intervalo = linha.inteiro("intervalo", 1, 60000);
    const auto comando = linha.inteiro("comando", 0, 255);
    // Any of these three options being invalid ends the program with the argument exit code.
    if (!modelo || !intervalo || !comando) return zelor::cli::kSaidaArgumentos;
    const int destinos = int(linha.isSet("porta")) + int(linha.isSet("socat")) + int(linha.isSet("tcp"));
    // Exactly one destination is accepted: zero, two or three are refused.
    if (destinos != 1) return linha.erro("informe um (e só um) de --porta, --socat ou --tcp");
    std::optional<qint64> portaTcp;
    // portaTcp is filled only when --tcp was given, and it is read only in the TCP branch below.
    if (linha.isSet("tcp") && !(portaTcp = linha.inteiro("tcp", 0, 65535))) return zelor::cli::kSaidaArgumentos;
    QString erroRoteiro;
    auto roteiro = leRoteiro(linha.value("roteiro"), erroRoteiro);
    if (!roteiro) return linha.erro("--roteiro: " + erroRoteiro);

    QCoreApplication app(argc, argv);
    // Codes above 127 become negative chars, which still match the same byte in
    // QByteArray::contains.
    Simulador sim(*modelo, std::move(*roteiro), linha.isSet("repete"), static_cast<char>(*comando));
    const auto inicio = leEscapes(linha.value("inicio"));
    const auto fim = leEscapes(linha.value("fim"));
    if (!inicio || !fim) return linha.erro("--inicio e --fim aceitam texto com os escapes \\r \\n \\t \\\\ e \\xNN");
    sim.inicioLeitor = *inicio;
    sim.fimLeitor = *fim;

    std::unique_ptr<QProcess> par;
    QString dispositivo = linha.value("porta");
    if (linha.isSet("socat")) {
        const QDir pasta(linha.value("socat"));
        QDir().mkpath(pasta.path());
        par = std::make_unique<QProcess>();
        // The pair goes with the simulator, however the simulator ends.
        par->setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
        // raw with echo=0 passes bytes unchanged in both directions.
        par->start("socat", {"pty,raw,echo=0,link=" + pasta.filePath("balanca"), "pty,raw,echo=0,link=" + pasta.filePath("estacao")});
        // Waits up to 200 × 10 ms = 2 s for both links to appear. If they are still missing, the
        // serial open below reports the error and the program exits with 3.
        for (int i = 0; i < 200 && !(QFileInfo::exists(pasta.filePath("balanca")) && QFileInfo::exists(pasta.filePath("estacao"))); ++i)
            QThread::msleep(10);
        dispositivo = pasta.filePath("balanca");
    }
    QTcpServer servidor;
    // dispositivo is non-empty for --porta and for --socat; otherwise the TCP branch runs.
    if (!dispositivo.isEmpty()) {
        sim.serial_ = std::make_unique<QSerialPort>(dispositivo);
        if (!sim.serial_->open(QIODevice::ReadWrite)) {
            std::fprintf(stderr, "scale-sim: %s: %s\n", qPrintable(dispositivo), qPrintable(sim.serial_->errorString()));
            return 3;
        }
        QObject::connect(sim.serial_.get(), &QSerialPort::readyRead, &sim, [&] { sim.pedido(sim.serial_->readAll()); });
        // With --socat, the station's end of the pair is announced rather than the end this
        // program opened.
        std::printf("pronto %s\n", qPrintable(par ? QDir(linha.value("socat")).filePath("estacao") : dispositivo));
    } else {
        if (!servidor.listen(QHostAddress::LocalHost, static_cast<quint16>(*portaTcp))) {
            std::fprintf(stderr, "scale-sim: %s\n", qPrintable(servidor.errorString()));
            return 3;
        }
        QObject::connect(&servidor, &QTcpServer::newConnection, &sim, [&] {
            // Drains every pending connection, since a single signal can cover several of them.
            while (QTcpSocket* c = servidor.nextPendingConnection()) {
                sim.clientes_.push_back(c);
                QObject::connect(c, &QTcpSocket::readyRead, &sim, [&sim, c] { sim.pedido(c->readAll()); });
                // The socket leaves the list before deleteLater, so envia never writes to a socket
                // scheduled for deletion.
                QObject::connect(c, &QTcpSocket::disconnected, &sim, [&sim, c] {
                    std::erase(sim.clientes_, c);
                    c->deleteLater();
                });
            }
        });
        // serverPort reports the port actually bound, which matters when --tcp 0 asked for a free
        // one.
        std::printf("pronto 127.0.0.1:%u\n", servidor.serverPort());
    }
    // When standard output is a pipe, stdio buffers it, so the "pronto" line is flushed now for a
    // waiting parent process to read.
    std::fflush(stdout);

    QTimer relogio;
    QObject::connect(&relogio, &QTimer::timeout, &sim, [&] { sim.passo(); });
    // The first frame goes out one interval after start, not immediately.
    relogio.start(static_cast<int>(*intervalo));

    std::unique_ptr<QSocketNotifier> entrada;
    if (linha.isSet("interativo")) {
        entrada = std::make_unique<QSocketNotifier>(STDIN_FILENO, QSocketNotifier::Read);
        // Read straight from the descriptor: several commands can arrive in one read, and a
        // buffered stream would keep the later ones where the notifier never sees them.
        QObject::connect(entrada.get(), &QSocketNotifier::activated, &sim, [&sim, pendente = QByteArray()]() mutable {
            char bloco[512];
            const ssize_t n = ::read(STDIN_FILENO, bloco, sizeof bloco);
            // End of input or a read error ends the program, so closing standard input works like
            // "sair".
            if (n <= 0) {
                QCoreApplication::quit();
                return;
            }
            // pendente keeps a partial line across reads; only text followed by '\n' runs, and
            // comando's trim also removes the CR of CRLF input.
            pendente.append(bloco, static_cast<qsizetype>(n));
            for (qsizetype fim; (fim = pendente.indexOf('\n')) >= 0;) {
                sim.comando(QString::fromLocal8Bit(pendente.left(fim)));
                pendente.remove(0, fim + 1);
            }
        });
    }
    const int resultado = app.exec();
    // After the event loop ends, socat is stopped, with up to 2 s allowed for it to exit.
    if (par) {
        par->terminate();
        par->waitForFinished(2000);
    }
    return resultado;
}
