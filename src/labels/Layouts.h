#pragma once

#include "db/Variant.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zelor::labels {

// Data type codes of a layout parameter.
enum TipoDados { ftString = 1, ftInteger = 3, ftFloat = 6, ftDate = 9, ftDateTime = 11, ftMemo = 16 };

// One named, typed value for a layout query.
struct TParametrosEtiqueta {
    std::string nome;
    db::Variant valor;
    int tipoDados = ftString;
};
using PParametrosEtiqueta = TParametrosEtiqueta*;

// The parameters of one print of one layout; owns its entries.
class TParametrosEtiquetaList {
public:
    int Add(TParametrosEtiqueta valor);
    PParametrosEtiqueta Get(int indice) const;
    // The first entry whose name equals the one asked for, case ignored; nullptr when none.
    PParametrosEtiqueta GetParam(std::string_view nome) const;
    int Count() const { return static_cast<int>(itens_.size()); }

private:
    std::vector<std::unique_ptr<TParametrosEtiqueta>> itens_;
};

// The printer resolution code of the workstation ("1" 203 dpi, "2" 300, "3" 600); "1" without a
// settings row.
std::string ResolucaoImpressora(int codigoEmpresa, const std::string& estacao, std::string_view banco = "Data_Base");

// Composes ZPL layout idLayout for each row of its query (or of sqlSubstituta) and sends each
// label to porta. resolucao empty: the workstation's. Throws with the operator's message (see
// the messages of the layout checks), or the database's or the printer's message unchanged.
// Rows sent before an error stay printed, and are counted in *entregues as they reach the
// printer (an error after a delivery still leaves a printed label). Gives the number of labels
// sent (0: the query found no row and nothing was printed).
// The text of the last label composed (sent or not), and the printer's resolution in dpi.
struct UltimaEtiquetaZpl {
    std::string zpl;
    int dpi = 203;
    int naoVerificadas = 0;  // labels a network printer without status took unconfirmed
};
int EnviaEtiquetasZPL(const TParametrosEtiquetaList& lista, const std::string& porta, const std::string& sqlSubstituta,
                      std::string resolucao, double idLayout, std::string_view banco = "Data_Base", int* entregues = nullptr,
                      UltimaEtiquetaZpl* ultima = nullptr);
// The same for callers to whom a query without rows is no failure: true once every row was sent.
bool ImprimeEtiquetaZPL(const TParametrosEtiquetaList& lista, const std::string& porta, const std::string& sqlSubstituta,
                        std::string resolucao, double idLayout, std::string_view banco = "Data_Base");

// "Etiqueta não impressa, faça a pesagem novamente." for a box label whose layout query found no
// row, with the layout and every parameter the query was given.
std::string MensagemSemLinhas(double idLayout, const TParametrosEtiquetaList& parametros);

// The value of parameter p in its declared type (a date without its time), to bind as the
// query's parameter nome. Throws FalhaImpressao naming the parameter when it cannot be typed.
db::Variant ValorParametro(const std::string& nome, const TParametrosEtiqueta& p);

// The ZPL text of one result row: each column's markers replaced (a marker counts only when it
// is written with the column's name exactly; every occurrence is then replaced, case ignored).
std::string SubstituiMarcadores(std::string zpl, const std::vector<std::pair<std::string, db::Variant>>& colunas);

// The primary layout of a new box of a product in an order, as BuscaLayoutImpressao chooses it
// (the order item's, else the material's), told to nobody: its id (0 when none), whether a
// layout of that id exists, and whether it is the material's and inactive.
struct LayoutPrimario {
    double id = 0;
    bool existe = false;
    bool inativoDoMaterial = false;
};
LayoutPrimario LocalizaLayoutImpressao(const db::Variant& codigoProduto, const db::Variant& idTabelaPcp);
// The primary layout of a new box of a product in an order (0 when none); an inactive layout of
// the material is reported to the operator and still returned.
double BuscaLayoutImpressao(const db::Variant& codigoProduto, const db::Variant& idTabelaPcp);
// The active secondary layout of the product's order item, 0 when none.
double buscaLayoutImpressaoSecundario(const db::Variant& codigoProduto, const db::Variant& idTabelaPcp);

}  // namespace zelor::labels
