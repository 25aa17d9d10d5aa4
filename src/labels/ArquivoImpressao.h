#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace zelor::labels {

// The print file of one field-record label: "etiqueta_<box number>" in the station user's
// private ZELOR folder of the system's temporary folder (PastaPrivada: no other local user can
// plant a link or a file there, so the file may be reopened by name). The name is taken exclusively (created empty, never an existing
// file): when "etiqueta_<box>" exists, "etiqueta_<box><DDMMYY_HH_NN_SS>" is tried, up to eleven
// times. The file is removed when the object goes.
class ArquivoImpressao {
public:
    using Relogio = std::function<std::string()>;  // the current time as DDMMYY_HH_NN_SS

    static std::optional<ArquivoImpressao> Reserva(const std::string& numeroCaixa, const Relogio& relogio = {});
    static std::filesystem::path Pasta();

    ArquivoImpressao(ArquivoImpressao&& outro) noexcept;
    ArquivoImpressao& operator=(ArquivoImpressao&&) = delete;
    ArquivoImpressao(const ArquivoImpressao&) = delete;
    ~ArquivoImpressao();

    const std::string& caminho() const { return caminho_; }

private:
    explicit ArquivoImpressao(std::string caminho) : caminho_(std::move(caminho)) {}
    std::string caminho_;
};

}  // namespace zelor::labels
