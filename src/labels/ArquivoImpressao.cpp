/*
 * Reserves an empty print file with a name unique to one box in the private ZELOR folder, and
 * deletes it when the owning object is destroyed. Reserva claims the plain name with an exclusive
 * create and otherwise tries timestamp suffixes. The move constructor hands the path over, so only
 * the last owner unlinks it.
 */
#include "labels/ArquivoImpressao.h"

#include "core/PastaPrivada.h"

#include <QDateTime>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace zelor::labels {

namespace {

constexpr const char* kNomePasta = "ZELOR";

std::string agora()
{
    return QDateTime::currentDateTime().toString("ddMMyy_HH_mm_ss").toStdString();
}

// Creates the file only when no file of that name exists; true when this call created it.
bool criaExclusivo(const std::string& caminho)
{
    // O_EXCL makes the open fail when the name already exists, so two callers can never both claim
    // one name.
    const int fd = ::open(caminho.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

}  // namespace

std::filesystem::path ArquivoImpressao::Pasta()
{
    return CaminhoPastaPrivada(kNomePasta);
}

std::optional<ArquivoImpressao> ArquivoImpressao::Reserva(const std::string& numeroCaixa, const Relogio& relogio)
{
    if (numeroCaixa.find('/') != std::string::npos || numeroCaixa == "..") return std::nullopt;  // stays in the folder
    const std::optional<std::filesystem::path> pasta = PastaPrivada(kNomePasta);
    if (!pasta) return std::nullopt;
    const std::string base = (*pasta / ("etiqueta_" + numeroCaixa)).string();
    if (criaExclusivo(base)) return ArquivoImpressao(base);
    // Each retry appends the clock's current value. If two tries read the same second they build
    // the same name, so a retry only succeeds once the clock has moved on.
    for (int tentativa = 0; tentativa < 11; ++tentativa) {
        const std::string nome = base + (relogio ? relogio() : agora());
        if (criaExclusivo(nome)) return ArquivoImpressao(nome);
    }
    return std::nullopt;
}

ArquivoImpressao::ArquivoImpressao(ArquivoImpressao&& outro) noexcept : caminho_(std::move(outro.caminho_))
{
    // This is cleared so that the moved-from object's destructor does not unlink the file now
    // owned here.
    outro.caminho_.clear();
}

ArquivoImpressao::~ArquivoImpressao()
{
    if (!caminho_.empty()) ::unlink(caminho_.c_str());  // already gone is fine: nothing to keep
}

}  // namespace zelor::labels
