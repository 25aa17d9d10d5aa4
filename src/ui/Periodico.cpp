/*
 * Decides whether periodic work may reach the database, and routes its errors. A lost-session
 * error goes through avisaConexaoPerdida, which keeps the last reported loss in a function-local
 * static. Every other error goes to the unexpected-error handler.
 */
#include "ui/Periodico.h"

#include "db/ConnectionRegistry.h"
#include "db/DbError.h"
#include "ui/Guarded.h"

#include <QtGlobal>

#include <memory>

namespace zelor::ui {

namespace {

// The loss of a session (the session and its count of lost sessions) that the operator was last
// told of.
struct PerdaAvisada {
    std::weak_ptr<db::Connection> conexao;
    int perda = 0;
};
PerdaAvisada& perdaAvisada()
{
    static PerdaAvisada avisada;
    return avisada;
}

}  // namespace

bool bancoConectado()
{
    const auto conexao = db::connections().find(db::kDataBase);
    return conexao && conexao->isOpen();
}

void avisaConexaoPerdida(const std::exception& erro)
{
    const auto conexao = db::connections().find(db::kDataBase);
    const int perda = conexao ? conexao->losses() : 0;
    auto& avisada = perdaAvisada();
    // When the session object and its loss count both match the last report, the loss was already
    // told, so it is only logged. A new count, a replaced session or a zero count is reported
    // again and remembered.
    if (conexao && perda != 0 && avisada.conexao.lock() == conexao && perda == avisada.perda) {
        qWarning("conexão perdida (já avisada ao operador): %s", erro.what());
        return;
    }
    avisada = PerdaAvisada{conexao, perda};
    handleUnexpectedError(erro);
}

void Periodico::trataErro(const std::exception& erro)
{
    const auto* banco = dynamic_cast<const db::DbError*>(&erro);
    if (banco && banco->connectionLost()) {
        avisaConexaoPerdida(erro);
        return;
    }
    handleUnexpectedError(erro);
}

}  // namespace zelor::ui
