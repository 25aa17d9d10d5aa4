#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zelor::db {

// A statement that lives as a named constant beside its handler, known as "folder/File.kName".
struct ConsultaNomeada {
    std::string nome;
    std::string sql;
};

// Gathers a source file's named statements at start-up, for the checks that go over every one of
// them (such as their plans at plant scale). One object per file, beside the constants:
//
//   const db::ConsultasNomeadas kConsultas("correcoes/Estorno", {{"kSqlEstornaCaixa", kSqlEstornaCaixa}});
class ConsultasNomeadas {
public:
    ConsultasNomeadas(std::string_view origem, std::initializer_list<std::pair<std::string_view, std::string_view>> consultas);
};

// Every statement gathered so far, in the order the files registered them.
std::vector<ConsultaNomeada> consultasNomeadas();

}  // namespace zelor::db
