#include "labels/DestinoArquivo.h"

#include "core/PastaPrivada.h"
#include "core/Traducao.h"
#include "labels/ArquivoImpressao.h"
#include "labels/SaidaImpressora.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace zelor::labels {

namespace {

// The mark of a file that the station created as a label destination.
constexpr const char* kMarcaEtiqueta = "user.zelor.destino_etiqueta";
constexpr char kValorMarca = '1';

bool nomeSimples(const std::string& nome)
{
    return !nome.empty() && nome != "." && nome != ".." && nome.find('/') == std::string::npos &&
           nome.find('\0') == std::string::npos;
}

bool marcadaComoEtiqueta(int fd)
{
    char valor = 0;
    return ::fgetxattr(fd, kMarcaEtiqueta, &valor, 1) == 1 && valor == kValorMarca;
}

// Closes the descriptor however the write ends.
class Descritor {
public:
    explicit Descritor(int fd) : fd_(fd) {}
    ~Descritor()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    Descritor(const Descritor&) = delete;
    Descritor& operator=(const Descritor&) = delete;
    int get() const { return fd_; }
    // Gives the descriptor up to the caller.
    int solta()
    {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }
    // Closes it now; false when the close failed (the data may not have been written).
    bool fecha()
    {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// The destination opened for one label: created and marked when it is new. An existing one is
// opened as it is (never truncated on opening, never through a link) and then written only when
// it is a regular file that the station made a label file (emptied first, so that it holds this
// label), or a named pipe (a printer program reading it: nothing of it is overwritten).
int abreDestino(const std::string& nome, const std::string& caminho)
{
    int fd = ::open(caminho.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0) {
        if (::fsetxattr(fd, kMarcaEtiqueta, &kValorMarca, 1, 0) == 0) return fd;
        // Unmarked, a later label could not tell it from a file of someone else's: it stays,
        // empty, and this label is refused with the reason.
        const std::string motivo = std::strerror(errno);
        ::close(fd);
        throw FalhaEntrega(tr("O arquivo %1 não pôde ser marcado como arquivo de etiquetas (%2): a etiqueta não foi gravada.",
                              {caminho, motivo}));
    }
    if (errno != EEXIST) throw FalhaEntrega(tr("Problemas ao abrir a porta %1 da impressora !", {nome}));
    Descritor existente(::open(caminho.c_str(), O_WRONLY | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC));
    struct stat st {};
    const bool aberto = existente.get() >= 0 && ::fstat(existente.get(), &st) == 0;
    if (aberto && S_ISFIFO(st.st_mode)) return existente.solta();
    if (!aberto || !S_ISREG(st.st_mode) || !marcadaComoEtiqueta(existente.get()))
        throw FalhaEntrega(tr("O arquivo %1 já existe e não foi criado pela estação como arquivo de etiquetas: a etiqueta "
                              "não foi gravada nele.",
                              {caminho}));
    if (::ftruncate(existente.get(), 0) != 0) throw FalhaEntrega(tr("Problemas ao abrir a porta %1 da impressora !", {nome}));
    return existente.solta();
}

}  // namespace

std::filesystem::path CaminhoArquivoDestino(const std::string& nome)
{
    return ArquivoImpressao::Pasta() / nome;
}

void GravaArquivoDestino(const std::string& nome, const std::string& bytes)
{
    if (!nomeSimples(nome))
        throw FalhaEntrega(tr("O destino \"%1\" da impressora não é um nome de arquivo: um arquivo de etiquetas é dado só pelo "
                              "nome, sem pasta, e fica na pasta %2. A etiqueta não foi gravada.",
                              {nome, ArquivoImpressao::Pasta().string()}));
    if (!PastaPrivada("ZELOR")) throw FalhaEntrega(tr("Problemas ao abrir a porta %1 da impressora !", {nome}));
    Descritor arquivo(abreDestino(nome, CaminhoArquivoDestino(nome).string()));
    std::size_t escrito = 0;
    while (escrito < bytes.size()) {
        const ssize_t n = ::write(arquivo.get(), bytes.data() + escrito, bytes.size() - escrito);
        if (n <= 0) throw FalhaEntrega(tr("Problemas ao enviar dados para a impressora !"));
        escrito += static_cast<std::size_t>(n);
    }
    if (!arquivo.fecha()) throw FalhaImpressao(tr("Problemas ao fechar a conexão com a impressora !"));
}

}  // namespace zelor::labels
