#pragma once

#include "labels/TEtiqueta.h"

#include <string>
#include <string_view>

namespace zelor::labels {

// Balance of a traced reception item.
struct TRastreioOrigem {
    double idOrdemRecebimento = 0;
    db::Variant dataRecebimento;
    double idRastreioOrigem = 0;
    double pesoRecepcionado = 0;
    double pesoProduzido = 0;
    double saldoProduzir = 0;
    std::string unidadeMedida;
};

// The box record of a label, on the run's database (banco); sequences through "Data_Base".
// Records the box, pending its label (and its internal labels and automatic-production row), and
// gives its id, also stored in etq.idLoteEntradaGerado once the box row is stored (null when the
// record itself failed). idTentado, when given, receives the id the record tried. Throws the
// database's error.
double GravaLoteEntrada(TEtiqueta& etq, std::string_view banco, double* idTentado = nullptr);
// Records the pieces of each slaughter lot of the box, then drops the list from the job.
void GravaLotesAbate(TEtiqueta& etq, std::string_view banco);
// Places the box (its id: numbers repeat) on a shelf slot of its type; false when no slot was
// free. Throws on errors.
bool EnderecaPrateleira(const std::string& tipoPrateleira, double sequencialProduto, const db::Variant& idLoteEntrada,
                        std::string_view banco);
// The second copy of an existing box (etq.idLoteEntrada): marks the box as copied and records the
// copy with its reason and workstation, both or neither. Gives the mark the box had before.
db::Variant MarcaSegundaVia(const TEtiqueta& etq, std::string_view banco);
// Gives the box back the mark it had before a copy that was not printed (its record stays).
void DesmarcaSegundaVia(const TEtiqueta& etq, const db::Variant& anterior, std::string_view banco);
// Undoes the box's records (shelf slot and box row, the latter leaving its trace with the reason).
void CancelaEtiqueta(const std::string& motivo, const TEtiqueta& etq, std::string_view banco);
TRastreioOrigem BuscaSaldoRastreio(const db::Variant& idRastreio, std::string_view banco);

}  // namespace zelor::labels
