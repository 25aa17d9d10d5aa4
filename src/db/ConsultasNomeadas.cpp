/*
 * Collects each file's named SQL constants into one process-wide list under a mutex. Each list is
 * a function-local static, so it exists before any file's static ConsultasNomeadas object adds to
 * it. consultasNomeadas returns a copy.
 */
#include "db/ConsultasNomeadas.h"

#include <mutex>

namespace zelor::db {

namespace {

std::mutex& trava()
{
    static std::mutex m;
    return m;
}

std::vector<ConsultaNomeada>& todas()
{
    static std::vector<ConsultaNomeada> v;
    return v;
}

}  // namespace

ConsultasNomeadas::ConsultasNomeadas(std::string_view origem,
                                     std::initializer_list<std::pair<std::string_view, std::string_view>> consultas)
{
    std::lock_guard lock(trava());
    for (const auto& [nome, sql] : consultas) todas().push_back({std::string(origem) + "." + std::string(nome), std::string(sql)});
}

std::vector<ConsultaNomeada> consultasNomeadas()
{
    std::lock_guard lock(trava());
    return todas();
}

}  // namespace zelor::db
