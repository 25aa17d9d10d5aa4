#pragma once

#include "labels/Layouts.h"

#include <functional>
#include <string>
#include <string_view>

namespace zelor::labels {

// The select list of a field-record layout for a base query: one expression per field, in
// record and field order, as the composition generates it. Fields name the base query's columns
// exactly (double-quoted); numbers are formatted with ',' as decimal separator.
struct CampoLayout {
    int ordemRegistro = 0;
    std::string tipo;        // V column, U Unicode column, anything else a constant
    std::string formato;
    int tamanho = 0;
    std::string conteudo;
    bool eliminaEspacoVazio = false;
    bool fixo = false;
};
std::string ExpressaoCampo(const CampoLayout& campo, db::Variant::Type tipoColuna);

// The base query of a field-record layout: the job's fixed print query when it is not blank
// (trimmed), else the layout's own.
std::string ConsultaBaseCampos(const std::string& sqlLayout, const std::string& sqlFixaImpressao);

// "Erro ao Imprimir Etiqueta. Verifique Lay-Out de Impressão !" with the layout and the error.
std::string MensagemErroLayout(double idLayout, const std::string& descricao, const std::string& erro);

// Outcome of a field-record composition.
struct ResultadoComposicao {
    enum class Situacao { Composta, EnviadaUnicode, NaoEnviada, SemLinhas, Erro } situacao = Situacao::Erro;
    std::string mensagem;  // the operator's message for SemLinhas and Erro
};

// Composes field-record layout idLayout for the job's parameters: writes the print file (one
// line per record, Latin-1, CR LF), or, for a layout with Unicode fields, sends the text to the
// printer at once.
ResultadoComposicao ComposicaoLayoutCampos(double idLayout, const std::string& descricao, const std::string& sqlLayout,
                                           const std::string& sqlFixaImpressao, const TParametrosEtiquetaList& parametros,
                                           const std::string& arquivo, const std::string& porta, std::string_view banco);

}  // namespace zelor::labels
